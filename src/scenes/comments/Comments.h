#pragma once

#include "core/Game.h"

namespace poyorin {

/// The comment manager and its ticker.
void buildComments(Object& scene);

}  // namespace poyorin
