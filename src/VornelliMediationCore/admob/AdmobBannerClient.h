#pragma once

#include "VornelliMediationCore/VornelliAdsClientBase.h"
#include "platform/AdSdk.h"

namespace Vornelli::Mediation {

/// A banner at the top of the screen. Its view ends when a load fails or the ad is closed.
class AdmobBannerClient : public VornelliAdsClientBase, public IBannerClient {
public:
    void LoadAd() override;
    void ShowBannerView() override;
    void HideBannerView() override;
    void DestroyBannerView() override;

private:
    void _LoadAd();
    void createView();

    std::shared_ptr<platform::Ad> banner;
};

}  // namespace Vornelli::Mediation
