/*
 * Shows the interstitial at the first tap after setAdActive and ignores further taps until
 * setAdActive clears isClick, so one offer cannot ask for two ads.
 */
#include "ads/recommendAd.h"

#include "VornelliMediationCore/VornelliMediation.h"
#include "engine/graphics/Animator.h"
#include "engine/widgets/Button.h"

namespace poyorin {

void recommendAd::setAdActive(bool active) {
    isClick = false;
    anim->setBool("active", active);
}

void recommendAd::onCreate() {
    btn->onClick.add(this, &recommendAd::clickBtn);
}

void recommendAd::clickBtn() {
    if (std::exchange(isClick, true)) return;
    anim->setBool("active", false);
    Vornelli::Mediation::VornelliMediation::Interstitial()->ShowInterstitial(nullptr);
}

}  // namespace poyorin
