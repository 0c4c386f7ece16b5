#pragma once

#include "core/Game.h"
#include "ui/dialog/AndroidBackBtn.h"

namespace poyorin {

/// A window in the place of one of the device's: it lies over the whole game and outlives scenes.
class SystemWindow : public Component, public IAndroidBackBtn {
public:
    /// `fill` adds to the card. `onDismissed` runs when the back key or `Close` ends the window.
    static void open(std::string name, Vec2 size, Action onDismissed,
                     const std::function<void(SystemWindow&, Object& card)>& fill);

    void Close() override;
    /// Ends the window without a dismissal.
    void remove() { object().destroy(); }

private:
    void onEnable() override { AndroidBackBtn::Add(this); }
    void onDisable() override { AndroidBackBtn::Remove(this); }

    Action onDismissed_;
};

}  // namespace poyorin
