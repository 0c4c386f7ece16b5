#pragma once

#include "core/Game.h"

namespace poyorin {

/// The data manager and the game manager, with their settings and their money labels.
void buildManagers(Object& scene);

}  // namespace poyorin
