#pragma once

#include "core/Game.h"

namespace poyorin {

/// The yes/no dialog.
void buildDialog(Object& scene);

}  // namespace poyorin
