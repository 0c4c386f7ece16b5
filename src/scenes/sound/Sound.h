#pragma once

#include "core/Game.h"

namespace poyorin {

/// The sound manager with its mixer and channels.
void buildSound(Object& scene);

}  // namespace poyorin
