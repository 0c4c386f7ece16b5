#pragma once

#include "core/Game.h"

namespace poyorin {

/// The panel "friends".
void buildCharacterBook(Object& scene);

}  // namespace poyorin
