#pragma once

#include "core/Game.h"

namespace poyorin {

/// The party for having met every character. Each tap brings the next message, and game time stands
/// still until the last one is answered with Yes.
class comletePoyorin : public Component {
public:
    Ref<Button> btn;

private:
    void onCreate() override;
    void onStart() override;
    void showNextMessage();
    void finish();

    std::size_t messagesShown_ = 0;
};

}  // namespace poyorin
