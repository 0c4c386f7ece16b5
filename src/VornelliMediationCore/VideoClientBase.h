#pragma once

#include <atomic>

#include "VornelliMediationCore/NeedLoadingAdsBase.h"

namespace Vornelli::Mediation {
inline namespace Common {

/// What the real and the simulated video client share: the time-out of a load, and their side of
/// the dealings with a fallback.
class VideoClientBase : public NeedLoadingAdsBase,
                        public IRewardBasedVideoAdClient,
                        public ICantLoadAdsDelegate {
public:
    void RewordedForCantLoadAds() override;
    void StartLoadingForCantLoadAds() override { StartLoading(); }
    void EndLoadingForCantLoadAds() override { EndLoading(); }
    void CancelCantLoadAds() override;

protected:
    /// An SDK may stop it from its own thread.
    struct LoadTimer {
        std::atomic<float> timeElapsed = 0;
        std::atomic<bool> IsNowLoading = false;

        void stop();
    };

    /// Counts this frame. True when that ends the load's time, and the can't-load state begins.
    bool runsOutOfTime(float timeOut);
    /// Leaves the can't-load state, if need be, and tells the fallback to stand down.
    void recover();
    /// Runs the callback of the last show, at most once.
    void answer(const std::optional<VornelliReward>& reward);

    const std::shared_ptr<LoadTimer> timer_ = std::make_shared<LoadTimer>();
    RewardCallback RewordCallBack;
    bool IsCantLoadVideo = false;

private:
    void loadAfresh();
};

}  // namespace Common
}  // namespace Vornelli::Mediation
