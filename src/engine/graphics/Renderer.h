#pragma once

#include "platform/Display.h"

namespace engine {

/// Draws the world, then the canvases, then the post effects.
void render(platform::Display& display);

}  // namespace engine
