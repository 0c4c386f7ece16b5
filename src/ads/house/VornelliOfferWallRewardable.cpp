#include "ads/house/VornelliOfferWallRewardable.h"

#include <utility>

#include "VornelliOfferWall/VornelliOfferWall.h"
#include "core/data/dataManager.h"
#include "core/gameManager.h"
#include "engine/scene/Scenes.h"

namespace poyorin {
namespace {

constexpr const char* GameScene = "fieldSean";

struct Reward {
    int fromAppID;
    int coins;
};

constexpr Reward rewards[] = {{10, 1500}, {7, 1200}, {6, 1500}, {5, 1200}, {0, 800}};

void pay(int appID, const VornelliOfferWallRewardable::Completion& done) {
    gameManager::instance->addAndShowMoney(VornelliOfferWallRewardable::GetReward(appID), false);
    // The app is about to count as paid for good, so the coins cannot wait for the next autosave.
    dataManager::instance->save();
    done(appID);
}

}  // namespace

int VornelliOfferWallRewardable::GetReward(int appID) {
    for (const Reward& reward : rewards) {
        if (reward.fromAppID <= appID) return reward.coins;
    }
    return 0;
}

std::string VornelliOfferWallRewardable::GetInstallRewardValue(int appID) const {
    return "+" + withThousands(GetReward(appID));
}

void VornelliOfferWallRewardable::OnInstalledReward(int appID, Completion rewardCompletedAction) {
    if (gameManager::instance && app().scenes().activeName() == GameScene) {
        pay(appID, rewardCompletedAction);
    } else {
        rewardQueue.emplace(appID, std::move(rewardCompletedAction));
    }
}

void VornelliOfferWallRewardable::onStart() {
    Vornelli::OfferWall::VornelliOfferWall::Initialize(this);
    app().scenes().loaded.add(this, [this](const std::string& /*scene*/) { run(payQueued()); });
}

Routine VornelliOfferWallRewardable::payQueued() {
    // At least a frame, since the new scene's managers have not started yet.
    co_await nextFrame();
    while (!gameManager::instance) co_await nextFrame();
    const auto waiting = std::exchange(rewardQueue, {});
    for (const auto& [appID, done] : waiting) pay(appID, done);
}

}  // namespace poyorin
