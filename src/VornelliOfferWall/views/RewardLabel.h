#pragma once

#include "VornelliOfferWall/VornelliOfferWall.h"

namespace Vornelli::OfferWall {

/// Shows what an install pays; the picture only when there is one.
inline void showReward(const VornelliOfferWall& offerWall, int appID, Text& value, Image& icon) {
    const auto rewardable = offerWall.Rewardable;
    value.text = rewardable ? rewardable->GetInstallRewardValue(appID) : "";
    icon.sprite = rewardable ? rewardable->GetInstallRewardIcon(appID) : nullptr;
    icon.object().setActive(icon.sprite != nullptr);
}

}  // namespace Vornelli::OfferWall
