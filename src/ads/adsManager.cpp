/*
 * Stops the game's time when the rewarded video or interstitial client reports an ad opening and
 * lets it run again on closing, listening from the end of the frame it starts in until it is
 * disabled.
 */
#include "ads/adsManager.h"

#include "VornelliMediationCore/VornelliMediation.h"
#include "core/gameManager.h"

namespace poyorin {

using Vornelli::Mediation::VornelliMediation;

void adsManager::OnAdOpening() {
    if (gameManager::instance) gameManager::instance->stopTime(true);
}

void adsManager::OnAdClosed() {
    if (gameManager::instance) gameManager::instance->stopTime(false);
}

void adsManager::onCreate() {
    if (claimInstance(instance, *this)) object().keepAcrossScenes();
}

void adsManager::onDisable() {
    // Emptying clients_ up front means that a second disable finds nothing to remove.
    for (const auto& client : std::exchange(clients_, {})) {
        if (!client) continue;
        client->OnAdOpening.remove(this);
        client->OnAdClosed.remove(this);
    }
}

Routine adsManager::subscribe() {
    co_await endOfFrame();
    clients_.emplace_back(VornelliMediation::RewardBasedVideo());
    clients_.emplace_back(VornelliMediation::Interstitial());
    for (const auto& client : clients_) {
        client->OnAdOpening.add(this, &adsManager::OnAdOpening);
        client->OnAdClosed.add(this, &adsManager::OnAdClosed);
    }
}

}  // namespace poyorin
