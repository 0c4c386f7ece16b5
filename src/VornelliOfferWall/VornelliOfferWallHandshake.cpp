// The links that confirm an install, and the reward for it.

#include "VnAds/info/VornelliInfo.h"
#include "VornelliOfferWall/OfferWallUtils.h"
#include "VornelliOfferWall/VornelliOfferWall.h"
#include "VornelliOfferWall/views/Dialogs.h"

namespace Vornelli::OfferWall {
namespace {

using Info::VornelliInfo;

// Names this app as the sender, which tells the receiver whom to answer.
void send(int toID, SchemeMessageType type) {
    app().openUrl(VornelliOfferWall::CreateURI(OfferWallUtils::ConvertToScheme(toID),
                                               VornelliInfo::AppID(), toID, type));
}

}  // namespace

std::string VornelliOfferWall::CreateURI(const std::string& scheme, int fromID, int toID,
                                         SchemeMessageType type) {
    // For a message from app 5 to app 12 the scheme ends in "bc" and the query carries from=5 and
    // to=12 in plain digits; only the scheme uses letters.
    return fmt::format("{}://res?from={}&to={}&type={}", scheme, fromID, toID, int(type));
}

void VornelliOfferWall::MoveToStorePage(const vnAdsMeta& meta) {
    // Stored before the store opens, because the game may not survive in the background.
    // `checkInstalls` asks only for apps in this state.
    SaveAppInstallState(meta.appID, InstallState::WaitingForCallBack);
    app().openUrl(meta.androidUrl);
}

void VornelliOfferWall::LinkActivated(const std::string& link) {
    const auto message = InstallAppReceivedData::Create(VornelliInfo::AppID(), link);
    if (!message.IsSuccess()) {
        return logError("[VornelliOfferWall] Received scheme error : {}", message.Error);
    }
    const int sender = message.FromID;
    if (message.SchemeMessageType == SchemeMessageType::AppInstall) {
        // A valid question is answered whatever is stored here about the sender.
        run(after(0, [sender] { send(sender, SchemeMessageType::AppInstallCallBack); }));
    } else if (message.SchemeMessageType == SchemeMessageType::AppInstallCallBack &&
               AppInstallState(sender) == InstallState::WaitingForCallBack) {
        // Reached only for an app whose store page was opened from here. A repeated callback finds
        // the state already moved on and starts no second reward.
        AppInstallCompleted(sender);
    }
}

void VornelliOfferWall::AppInstallCompleted(int appID) {
    // Saved before the reward starts, so that `resumeRewards` can take it up if the game ends in
    // between.
    SaveAppInstallState(appID, InstallState::WaitingForReward);
    // When the callback is what started the game, `resumeRewards` finds the same app waiting.
    if (rewarding_.insert(appID).second) run(reward(appID));
}

void VornelliOfferWall::RewardCompleted(int appID) {
    rewarding_.erase(appID);
    // The state has to change before the event is raised: listeners that load the next offer must
    // no longer be given this app.
    SaveAppInstallState(appID, InstallState::Installed);
    OnInstalledReward()(appID);
}

void VornelliOfferWall::restartInstallCheck() {
    // The running check is stopped first, or two of them could each open the other app.
    installCheck_.stop();
    installCheck_ = run(checkInstalls());
}

Routine VornelliOfferWall::checkInstalls() const {
    while (!AppState()) co_await nextFrame();
    // The install states are read after this second, so an app whose callback arrives meanwhile is
    // not asked again.
    co_await seconds(1);
    while (!hasStateAndIcons()) co_await nextFrame();

    // One app at a time, since the message brings it to the front.
    for (const Models::ContentState& content : AppState()->GetStateContents()) {
        if (AppInstallState(content.AppID) != InstallState::WaitingForCallBack) continue;
        send(content.AppID, SchemeMessageType::AppInstall);
        break;
    }
}

Routine VornelliOfferWall::resumeRewards() {
    while (!AppState()) co_await nextFrame();
    // A copy: a late answer may replace the list between two frames.
    const std::vector<Models::ContentState> contents = AppState()->GetStateContents();
    for (const Models::ContentState& content : contents) {
        if (AppInstallState(content.AppID) != InstallState::WaitingForReward) continue;
        AppInstallCompleted(content.AppID);
        co_await nextFrame();
    }
}

Routine VornelliOfferWall::reward(int appID) {
    const auto isReady = [this] { return hasStateAndIcons() && Rewardable && uiParent; };
    while (!isReady()) co_await nextFrame();
    co_await nextFrame();
    // That frame may have changed the scene.
    while (!isReady()) co_await nextFrame();

    for (const vnAdsNativeContent& content : NativeData->Contents) {
        // An app without icon data gets no dialog, but its reward is requested below all the same.
        if (content.Meta.appID != appID) continue;
        InstalledRewardDialog::CreateAndShow(*this, uiParent, content);
        break;
    }
    const Ref<VornelliOfferWall> self = this;
    // The app counts as installed only once the provider reports the payment. Until then it stays
    // at `WaitingForReward`, and the next start of the game tries again.
    Rewardable->OnInstalledReward(appID, [self](int paidID) {
        if (self) self->RewardCompleted(paidID);
    });
}

}  // namespace Vornelli::OfferWall
