/*
 * Acts out loading, showing and rewarding with log lines and timed steps. A load marks the timer
 * as loading and finishes three seconds later; a show raises its opening and start events at once
 * and then begins the next load. The initialized flag lives in the application's state, so one
 * client's Initialize counts for the others too.
 */
#include "VornelliMediationCore/simulated/DummyClient.h"

namespace Vornelli::Mediation {
inline namespace Common {
namespace {

struct SharedByAll {
    bool EndInitarize = false;
};

bool& EndInitarize() {
    return app().state<SharedByAll>().EndInitarize;
}

}  // namespace

void logDummyOperation(std::string_view operation) {
    logInfo("DuumyVornelliMediation : {0}", operation);
}

void DummyClient::Initialize(Action initializedAction) {
    // Set before the first log line, because log reports an error while the flag is false.
    EndInitarize() = true;
    log("Initialize");
    if (initializedAction) initializedAction();
}

void DummyClient::LoadAd() {
    constexpr double loadSeconds = 3;
    log("LoadAd");
    timer_->IsNowLoading = true;
    StartLoading();
    run(after(loadSeconds, [this] { finishLoad(); }));
}

bool DummyClient::IsLoaded() const {
    return EndInitarize() && !timer_->IsNowLoading;
}

void DummyClient::ShowInterstitial(Action callBack) {
    log("ShowInterstitial");
    OnAdOpening();
    OnAdStarted();
    // The callback comes before OnAdClosed here, whereas AdmobInterstitialClient runs it after.
    if (callBack) callBack();
    OnAdClosed();
    LoadAd();
}

void DummyClient::ShowRewardBasedVideoAd(RewardCallback callBack) {
    log("ShowRewardBasedVideoAd");
    RewordCallBack = std::move(callBack);
    OnAdOpening();
    OnAdStarted();
    // Must be decided before LoadAd marks the timer as loading and the flag is cleared. In the
    // can't-load state with an ad loaded, the payout comes one second later, after both of those
    // steps; otherwise it comes before them.
    if (IsCantLoadVideo && IsLoaded()) {
        run(after(1, [this] { payOut(); }));
    } else {
        payOut();
    }
    LoadAd();
    IsCantLoadVideo = false;
}

void DummyClient::RewordedForCantLoadAds() {
    log("RewordedForCantLoadAds");
    VideoClientBase::RewordedForCantLoadAds();
}

void DummyClient::log(std::string_view operation) {
    if (!IS_SHOW_DUMMY_MSG) return;
    logDummyOperation(operation);
    // The missing initialization is only reported: the operation that logged still goes on.
    if (!EndInitarize()) logError("Initarizeが初めに呼ばれてないので必ず呼んでね");
}

void DummyClient::onUpdate() {
    if (!runsOutOfTime(ADS_LOAD_TIME_OUT)) return;
    logInfo("OnCantLoadAds");
    OnCantLoadAds();
}

void DummyClient::finishLoad() {
    OnAdLoaded();
    timer_->stop();
    EndLoading();
    recover();
}

void DummyClient::payOut() {
    const VornelliReward reward{"TEST", 1};
    answer(reward);
    OnAdRewarded(reward);
    OnAdClosed();
}

}  // namespace Common
}  // namespace Vornelli::Mediation
