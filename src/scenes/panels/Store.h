#pragma once

#include "core/Game.h"

namespace poyorin {

/// The store with its page of owned toys, and the hint that shows while a toy is being placed.
void buildStore(Object& scene);

}  // namespace poyorin
