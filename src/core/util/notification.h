#pragma once

#include "core/Game.h"

namespace poyorin {

/// The game sends the player no reminders, so these ask nothing of the device.
class notification : public Component {
public:
    static void Initaraize() { newPersistentObject("notification").add<notification>(); }

    void RegisterNotificationSettings() {}
    void SetNotification() {}
    void OpenApplicationSettings() {}
};

}  // namespace poyorin
