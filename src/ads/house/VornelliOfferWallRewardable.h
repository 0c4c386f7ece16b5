#pragma once

#include <tsl/ordered_map.h>

#include "VornelliOfferWall/IOfferWallInstallRewardable.h"
#include "core/Game.h"

namespace poyorin {

/// Starts the offer wall and pays its rewards in coins. Its object has to outlive scenes.
class VornelliOfferWallRewardable : public Component,
                                    public Vornelli::OfferWall::IOfferWallInstallRewardable {
public:
    SpriteRef installRewardIcon;

    static int GetReward(int appID);

    SpriteRef GetInstallRewardIcon(int /*appID*/) const override { return installRewardIcon; }
    std::string GetInstallRewardValue(int appID) const override;
    /// Outside the field the reward waits for the next scene with a game manager.
    void OnInstalledReward(int appID, Completion rewardCompletedAction) override;

private:
    void onStart() override;
    Routine payQueued();

    tsl::ordered_map<int, Completion> rewardQueue;
};

}  // namespace poyorin
