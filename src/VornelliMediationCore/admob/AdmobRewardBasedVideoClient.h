#pragma once

#include <mutex>

#include "VornelliMediationCore/VideoClientBase.h"
#include "platform/AdSdk.h"

namespace Vornelli::Mediation {

/// A load that fails or takes too long leads to the can't-load state, in which a fallback may
/// offer an interstitial in the video's place.
class AdmobRewardBasedVideoClient : public VideoClientBase {
public:
    static constexpr float ADS_LOAD_TIME_OUT = 20;

    bool IsLoaded() const override { return hasVideo() && !IsCantLoadVideo; }
    void LoadAd() override;
    /// In the can't-load state with no replacement ready, `callBack` gets no reward at once.
    void ShowRewardBasedVideoAd(RewardCallback callBack) override;

    void StartLoadingForCantLoadAds() override;
    void EndLoadingForCantLoadAds() override;

private:
    /// The reward of the current show, which the SDK's thread puts here.
    class EarnedReward {
    public:
        std::optional<VornelliReward> exchange(std::optional<VornelliReward> reward);

    private:
        std::mutex mutex_;
        std::optional<VornelliReward> reward_;
    };

    void onUpdate() override;
    void onPause(bool paused) override;

    bool hasVideo() const { return initialized && video && video->isLoaded(); }
    void showReplacement();
    void _LoadAd();
    void CreateAndLoadRewardedAd();
    platform::AdHandlers makeHandlers();
    void handleOpening();
    void handleLoaded();
    void handleClosed();
    void handleFailedToLoad();

    std::shared_ptr<platform::Ad> video;
    const std::shared_ptr<EarnedReward> RewordObj = std::make_shared<EarnedReward>();
    bool isReplacementOffered_ = false;
};

}  // namespace Vornelli::Mediation
