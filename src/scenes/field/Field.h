#pragma once

#include "core/Game.h"

namespace poyorin {

/// The meadow and the room with all that is in them, but for the camera and the figures.
void buildField(Object& scene);

}  // namespace poyorin
