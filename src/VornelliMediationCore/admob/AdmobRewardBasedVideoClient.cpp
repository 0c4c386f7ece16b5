/*
 * Keeps a rewarded video loaded and answers the caller with the reward when the video closes.
 * During a show the SDK's handler puts the reward into a shared slot; the close empties the slot,
 * answers, and requests the next video. A load that fails or runs out of time raises
 * OnCantLoadAds, after which a replacement may be offered, and a show in that state starts the
 * replacement instead of the video.
 */
#include "VornelliMediationCore/admob/AdmobRewardBasedVideoClient.h"

#include "VornelliMediationCore/VornelliMediation.h"
#include "VornelliMediationCore/admob/AdmobEventExecuter.h"

namespace Vornelli::Mediation {

std::optional<VornelliReward> AdmobRewardBasedVideoClient::EarnedReward::exchange(
    std::optional<VornelliReward> reward) {
    const std::lock_guard lock(mutex_);
    // Whoever takes the reward leaves its own argument behind, so passing nullopt both reads and
    // clears the slot in one locked step.
    return std::exchange(reward_, std::move(reward));
}

void AdmobRewardBasedVideoClient::LoadAd() {
    // Tests hasVideo and not IsLoaded, so that a video already there is not requested again just
    // because IsCantLoadVideo is set.
    if (hasVideo()) {
        EndLoading();
        recover();
        timer_->IsNowLoading = false;
    } else if (initialized) {
        _LoadAd();
    } else {
        loadOnceInitialized();
    }
}

void AdmobRewardBasedVideoClient::ShowRewardBasedVideoAd(RewardCallback callBack) {
    RewordCallBack = std::move(callBack);
    if (IsCantLoadVideo) {
        showReplacement();
    } else if (IsLoaded()) {
        video->show();
    }
}

void AdmobRewardBasedVideoClient::StartLoadingForCantLoadAds() {
    // An offer from an earlier round must not count while a new interstitial is still loading;
    // showReplacement would otherwise rely on it.
    isReplacementOffered_ = false;
    StartLoading();
}

void AdmobRewardBasedVideoClient::EndLoadingForCantLoadAds() {
    isReplacementOffered_ = true;
    EndLoading();
}

void AdmobRewardBasedVideoClient::onUpdate() {
    if (runsOutOfTime(ADS_LOAD_TIME_OUT)) OnCantLoadAds();
}

void AdmobRewardBasedVideoClient::onPause(bool paused) {
    if (!paused && !IsLoaded()) LoadAd();
}

void AdmobRewardBasedVideoClient::showReplacement() {
    // The game may have used the interstitial up since it was offered.
    if (!isReplacementOffered_ || !VornelliMediation::Interstitial()->IsLoaded()) {
        return answer(std::nullopt);
    }
    // A failed load leaves the timer running, which must not run out behind the replacement.
    timer_->stop();
    OnAdOpening();
    // With AdmobCantShowVideoClient subscribed, this event is what makes the interstitial appear.
    OnAdStarted();
    IsCantLoadVideo = false;
}

void AdmobRewardBasedVideoClient::_LoadAd() {
    StartLoading();
    timer_->IsNowLoading = true;
    CreateAndLoadRewardedAd();
}

void AdmobRewardBasedVideoClient::CreateAndLoadRewardedAd() {
    // A late answer to the old request would be taken for one to the new.
    if (video && !video->isShowing()) video->destroy();
    video = app().service<platform::AdSdk>().createAd(
        {platform::AdFormat::rewarded, AdmobRewordVideoID()});
    video->handlers = makeHandlers();
    video->load({});
}

platform::AdHandlers AdmobRewardBasedVideoClient::makeHandlers() {
    // The timer stops in the handler itself and not in the queued report, so the wait for the main
    // thread cannot push a finished load over the time limit.
    const auto loaded = [timer = timer_, report = queued([this] { handleLoaded(); })] {
        timer->stop();
        report();
    };
    // The reward goes into the slot at once and only the event waits for the main thread, so a
    // close handled afterwards finds the reward whatever the queue holds. The slot is captured as
    // a shared pointer because the SDK may call this after the component is gone.
    const auto earned = [self = Ref<VideoClientBase>(this), slot = RewordObj](
                            const std::string& type, double amount) {
        const VornelliReward reward{type, amount};
        slot->exchange(reward);
        AdmobEventExecuter::executeInUpdate([self, reward] {
            if (self) self->OnAdRewarded(reward);
        });
    };
    return {
        .loaded = loaded,
        .failedToLoad = queued([this] { handleFailedToLoad(); }),
        .opening = queued([this] { handleOpening(); }),
        .earnedReward = earned,
        .closed = queued([this] { handleClosed(); }),
    };
}

void AdmobRewardBasedVideoClient::handleOpening() {
    OnAdStarted();
    OnAdOpening();
    StartLoading();
}

void AdmobRewardBasedVideoClient::handleLoaded() {
    recover();
    EndLoading();
    OnAdLoaded();
}

void AdmobRewardBasedVideoClient::handleClosed() {
    // A video closed before it earned anything leaves the slot empty, and the caller is then
    // answered with no reward.
    answer(RewordObj->exchange(std::nullopt));
    _LoadAd();
    OnAdClosed();
}

void AdmobRewardBasedVideoClient::handleFailedToLoad() {
    OnAdFailedToLoad();
    StartLoading();
    // Set before the event, so that a listener that asks for a show at once is led to
    // showReplacement.
    IsCantLoadVideo = true;
    OnCantLoadAds();
}

}  // namespace Vornelli::Mediation
