#pragma once

#include "core/Game.h"

namespace poyorin {

/// Speaks to the player through the device's own messages instead of the game's dialog.
class NativeMessenger {
public:
    static void ShowToast(const std::string& message);
    /// `callback` runs when the player dismisses the alert.
    static void ShowAlert(const std::string& message, Action callback = {});
};

}  // namespace poyorin
