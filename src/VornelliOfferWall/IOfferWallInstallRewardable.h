#pragma once

#include "VornelliOfferWall/Library.h"

namespace Vornelli::OfferWall {

/// How a game pays for an install. Its class must also be an `Entity`, as every component is.
class IOfferWallInstallRewardable {
public:
    using Completion = std::function<void(int appID)>;

    virtual ~IOfferWallInstallRewardable() = default;

    /// Null for no picture.
    virtual SpriteRef GetInstallRewardIcon(int appID) const = 0;
    virtual std::string GetInstallRewardValue(int appID) const = 0;
    /// Pays, now or later, and then says so.
    virtual void OnInstalledReward(int appID, Completion rewardCompletedAction) = 0;
};

}  // namespace Vornelli::OfferWall
