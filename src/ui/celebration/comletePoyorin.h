#pragma once

#include "core/Game.h"
#include "ui/dialog/AndroidBackBtn.h"

namespace poyorin {

/// The party for having met every character. Each tap brings the next message, and game time stands
/// still until the last one is answered with Yes.
class comletePoyorin : public Component, public IAndroidBackBtn {
public:
    Ref<Button> btn;

    /// The back key moves the party on, like the button.
    void Close() override;

private:
    void onCreate() override;
    void onStart() override;
    void onEnable() override { AndroidBackBtn::Add(this); }
    void onDisable() override { AndroidBackBtn::Remove(this); }
    void showNextMessage();
    void finish();

    std::size_t messagesShown_ = 0;
    /// The party began over a comic or a pop-up, which starts time again itself.
    bool foundTimeStopped_ = false;
};

}  // namespace poyorin
