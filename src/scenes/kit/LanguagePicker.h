#pragma once

#include "core/Game.h"

namespace poyorin::kit {

/// A drop-down of the languages with its confirm button, named "language", 440 by 64 in all.
/// Its list opens over everything else of the panel.
Object& languagePicker(Object& parent);

}  // namespace poyorin::kit
