#pragma once

#include "VornelliMediationCore/Clients.h"

namespace Vornelli::Mediation {

/// While the video cannot load, gets an interstitial ready to be shown in its place.
class AdmobCantShowVideoClient : public Component, public ICantLoadAds {
public:
    static constexpr float ADS_LOAD_TIME_OUT = 10;

    void SetAd(Ref<ICantLoadAdsDelegate> ad) override;

private:
    void onUpdate() override;
    void OnStartAds();
    void OnCancelLoadAds();
    void OnAdStarted();

    Ref<ICantLoadAdsDelegate> Ad;
    bool IsStartLoadOtherAd = false;
    float timeElapsed = 0;
};

}  // namespace Vornelli::Mediation
