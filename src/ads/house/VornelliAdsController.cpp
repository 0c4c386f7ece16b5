/*
 * Opens the offer wall's interstitial once the first story is finished, except on the first run,
 * and picks between interstitial and wall on a return, by a flag in the key value store.
 */
#include "ads/house/VornelliAdsController.h"

#include <utility>

#include "VornelliOfferWall/VornelliOfferWall.h"
#include "core/data/dataManager.h"
#include "engine/assets/KeyValueStore.h"

namespace poyorin {

using Vornelli::OfferWall::VornelliOfferWall;

bool VornelliAdsController::IsShownInterstitial() {
    return keyValueStore().getInt(KEY) > 0;
}

void VornelliAdsController::setIsShownInterstitial(bool isShown) {
    keyValueStore().setInt(KEY, isShown ? 1 : 0);
}

void VornelliAdsController::onStart() {
    if (!dataManager::instance->isFirstAcessApp()) run(showAtStart());
}

Routine VornelliAdsController::showAtStart() {
    // A first story that was left unfinished would open behind the ad and take its back key.
    while (!dataManager::instance->saveObj.finishFirstStory) co_await nextFrame();
    VornelliOfferWall::ShowInterstitial();
}

void VornelliAdsController::onPause(bool paused) {
    constexpr std::int64_t longAbsenceMillis = 120'000;
    const std::int64_t now = app().clock().unixMillis();
    // Swapping in the new state shows whether a pause came before. Without one, time could still
    // be 0 and the absence would look decades long.
    const bool wasAway = std::exchange(reEnableApp, paused);
    if (paused) time = now;
    // Exactly two minutes is enough: 119,999 ms away shows nothing, 120,000 ms does.
    if (paused || !wasAway || now - time < longAbsenceMillis) return;

    if (IsShownInterstitial()) return VornelliOfferWall::ShowWallWithAds();
    setIsShownInterstitial(true);
    VornelliOfferWall::ShowInterstitial();
}

}  // namespace poyorin
