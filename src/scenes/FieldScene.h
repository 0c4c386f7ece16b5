#pragma once

#include "core/Game.h"

namespace poyorin {

/// The scene "fieldSean": the managers, the field and the whole interface.
void buildFieldScene(Object& scene);

}  // namespace poyorin
