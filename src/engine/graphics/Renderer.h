#pragma once

#include "platform/Display.h"

namespace engine {

enum class Lateness {
    /// The frame waits for every picture, as a screenshot must.
    forbidden,
    /// A widget's picture that would hold up the frame is left for one of the next.
    allowed,
};

/// Draws the world, then the canvases, then the post effects.
void render(platform::Display& display, Lateness lateness);

}  // namespace engine
