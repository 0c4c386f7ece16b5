#pragma once

#include "core/Game.h"

namespace poyorin {

/// A "recommended" button that shows one interstitial and is then spent until it is offered again.
class recommendAd : public Component {
public:
    Ref<Button> btn;
    /// Its parameter "active" says whether the button is on offer.
    Ref<Animator> anim;

    void setAdActive(bool active);

private:
    void onCreate() override;
    void clickBtn();

    bool isClick = false;
};

}  // namespace poyorin
