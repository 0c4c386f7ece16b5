#pragma once

#include "VornelliMediationCore/VideoClientBase.h"

namespace Vornelli::Mediation {
inline namespace Common {

/// Plays every role with fixed delays, so that a game can run without an ad network.
class DummyClient : public VideoClientBase,
                    public IInitializeClient,
                    public IBannerClient,
                    public IInterstitialClient {
public:
    static constexpr bool IS_SHOW_DUMMY_MSG = true;
    static constexpr float ADS_LOAD_TIME_OUT = 10;

    void Initialize(Action initializedAction) override;
    void OnInitialized() override { log("Initialized"); }
    void LoadAd() override;
    bool IsLoaded() const override;

    void CreateBannerView() { log("CreateBannerView"); }
    void ShowBannerView() override { log("ShowBannerView"); }
    void HideBannerView() override { log("HideBannerView"); }
    void DestroyBannerView() override { log("DestroyBannerView"); }

    void ShowInterstitial(Action callBack) override;
    void ShowRewardBasedVideoAd(RewardCallback callBack) override;
    void RewordedForCantLoadAds() override;

private:
    static void log(std::string_view operation);

    void onUpdate() override;
    void finishLoad();
    void payOut();
};

/// The line with which every simulated client tells what it does.
void logDummyOperation(std::string_view operation);

}  // namespace Common
}  // namespace Vornelli::Mediation
