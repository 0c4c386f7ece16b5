#pragma once

#include "VornelliMediationCore/NeedLoadingAdsBase.h"
#include "platform/AdSdk.h"

namespace Vornelli::Mediation {

/// A load that fails is tried again only by the next `LoadAd` or the next resume.
class AdmobInterstitialClient : public NeedLoadingAdsBase, public IInterstitialClient {
public:
    bool IsLoaded() const override;
    void LoadAd() override;
    void ShowInterstitial(Action callBack) override;

private:
    void onPause(bool paused) override;
    void _LoadAd();
    void handleClosed();

    std::shared_ptr<platform::Ad> interstitial;
    Action EndInterSticialCallBack;
};

}  // namespace Vornelli::Mediation
