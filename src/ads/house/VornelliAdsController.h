#pragma once

#include "core/Game.h"

namespace poyorin {

/// Shows the offer wall unasked: when the game starts, and when the player has been away a while.
class VornelliAdsController : public Component {
public:
    static constexpr const char* KEY = "VornelliAdsController_IsShownInterstitial";

    /// The first long absence has had its interstitial; later ones get the wall.
    static bool IsShownInterstitial();
    static void setIsShownInterstitial(bool isShown);

private:
    void onStart() override;
    void onPause(bool paused) override;
    static Routine showAtStart();

    /// When the game went to the background, in milliseconds since 1970.
    std::int64_t time = 0;
    bool reEnableApp = false;
};

}  // namespace poyorin
