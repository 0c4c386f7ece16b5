#pragma once

#include "core/Game.h"
#include "social/share/Result.h"

namespace poyorin {

/// Shares what the player sees. It takes no taps until that share has ended.
class screenShotBtn : public Component {
public:
    Ref<Button> btn;

    void startscreenShot();

private:
    void onStart() override;
    void finish(const social::Result& result);
};

}  // namespace poyorin
