#pragma once

#include "core/Game.h"

namespace poyorin {

/// Shows a message with one button as soon as the dialog exists and has nothing else to say.
Routine announce(std::string message, std::string buttonTxt);

}  // namespace poyorin
