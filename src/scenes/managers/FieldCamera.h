#pragma once

#include "core/Game.h"

namespace poyorin {

/// The camera that the player pans and zooms.
void buildFieldCamera(Object& scene);

}  // namespace poyorin
