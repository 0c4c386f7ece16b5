/*
 * Times a load and, when its time is up, enters the can't-load state, in which a fallback may
 * stand in for the video. The state ends when the replacement is watched, when the fallback gives
 * up, or through `recover`; the first two also start a fresh load.
 */
#include "VornelliMediationCore/VideoClientBase.h"

namespace Vornelli::Mediation {
inline namespace Common {

void VideoClientBase::LoadTimer::stop() {
    timeElapsed = 0;
    IsNowLoading = false;
}

void VideoClientBase::RewordedForCantLoadAds() {
    const VornelliReward reward{"Reowrd", 1};
    OnAdRewarded(reward);
    answer(reward);
    OnAdClosed();
    loadAfresh();
}

void VideoClientBase::CancelCantLoadAds() {
    loadAfresh();
}

bool VideoClientBase::runsOutOfTime(float timeOut) {
    // Time counts only during a load and outside the can't-load state, so one time-out is reported
    // once. With a limit of 1 and frames of 0.25, the fourth frame returns true.
    if (!timer_->IsNowLoading || IsCantLoadVideo) return false;
    timer_->timeElapsed += frameTime();
    if (timer_->timeElapsed < timeOut) return false;
    IsCantLoadVideo = true;
    timer_->stop();
    return true;
}

void VideoClientBase::recover() {
    if (!IsCantLoadVideo) return;
    OnCancelCantLoadAds();
    IsCantLoadVideo = false;
}

void VideoClientBase::answer(const std::optional<VornelliReward>& reward) {
    // Emptied before the call, so that a callback which sets up the next show does not have its
    // new callback wiped.
    const RewardCallback callBack = std::exchange(RewordCallBack, nullptr);
    // Whatever the caller does, the close has to follow, or time would stay stopped.
    if (callBack) guarded("The callback of a video", [&] { callBack(reward); });
}

void VideoClientBase::loadAfresh() {
    IsCantLoadVideo = false;
    timer_->stop();
    LoadAd();
}

}  // namespace Common
}  // namespace Vornelli::Mediation
