/*
 * Runs the offer wall as a component that is kept across scenes. The static entry points find it,
 * check what `Initialize` has set up, and show an offer or else fall back to the house ads or a
 * message. Work that needs the server's state, the icons or the rewardable runs as routines that
 * look again each frame until these are there. The stored install state of an app decides whether
 * it is still offered, and a stored turn rotates through those that are left.
 */
#include "VornelliOfferWall/VornelliOfferWall.h"

#include <utility>

#include "VnAds/VornelliAds.h"
#include "VnAds/info/VornelliInfo.h"
#include "VornelliOfferWall/OfferWallUtils.h"
#include "VornelliOfferWall/views/Dialogs.h"
#include "VornelliOfferWall/views/OfferWallInterstitial.h"
#include "VornelliOfferWall/views/OfferWallView.h"
#include "engine/assets/KeyValueStore.h"
#include "platform/Links.h"

namespace Vornelli::OfferWall {
namespace {

using Ads::VornelliAds;

// Held in the app's state and not in the component, so listeners can be added without an instance.
struct Listeners {
    Event<int> installedReward;
};

std::string installKey(int appID) {
    return VornelliOfferWall::APP_INSTALL_PP_KEY + std::to_string(appID);
}

}  // namespace

Ref<VornelliOfferWall> VornelliOfferWall::Instance() {
    if (!instance) instance = app().world().sceneRoot().getBelow<VornelliOfferWall>();
    return instance;
}

Event<int>& VornelliOfferWall::OnInstalledReward() {
    return app().state<Listeners>().installedReward;
}

void VornelliOfferWall::Initialize(Ref<IOfferWallInstallRewardable> rewardable) {
    const Ref<VornelliOfferWall> self = Instance();
    if (!self || self->Rewardable) return;
    self->Rewardable = rewardable ? rewardable : self->object().get<IOfferWallInstallRewardable>();
    // A provider that went with its scene is replaced, but the server is asked only once.
    if (self->stateLoadClient) return;

    self->Localize.emplace(Info::deviceLanguage());
    VornelliAds::GetIconsData([self](bool /*success*/, const vnAdsNativeData* data) {
        // The answer may come after the component is gone, hence the test of `self`. Without data
        // `NativeData` stays empty, and the routines that wait for it go on waiting.
        if (self && data) self->NativeData = *data;
    });
    self->stateLoadClient.emplace(*self).Load([self](bool loaded, const auto& /*state*/) {
        if (loaded) self->run(self->excludeFromHouseAds());
    });
    self->restartInstallCheck();
    // Takes up the rewards that an earlier run of the game left unpaid.
    self->run(self->resumeRewards());
}

bool VornelliOfferWall::CanIShowWall() {
    // `instance` can be used directly because `CanIShowInterstitial` has just looked it up and
    // found it. A single content is not enough for a wall, though an interstitial may still be
    // shown.
    return CanIShowInterstitial() && instance->NativeData &&
           instance->NativeData->Contents.size() > 1;
}

bool VornelliOfferWall::CanIShowInterstitial() {
    return Instance() && instance->stateLoadClient && instance->stateLoadClient->IsEnablePlugin();
}

bool VornelliOfferWall::IsEnableAppID(int appID) {
    return CanIShowInterstitial() && instance->stateLoadClient->IsEnableAppID(appID) &&
           AppInstallState(appID) != InstallState::Installed;
}

void VornelliOfferWall::ShowWall() {
    if (CanIShowWall()) {
        OfferWallView::CreateAndShow(*instance);
    } else if (instance) {
        instance->showUnavailable();
    }
}

void VornelliOfferWall::ShowWallWithAds() {
    // Stricter than `ShowWall`, which also opens when every app on the wall is installed already.
    if (CanIShowWall() && !instance->GetEnableWithNotInstalledIds().empty()) return ShowWall();
    VornelliAds::ShowWall();
}

void VornelliOfferWall::ShowInterstitial() {
    // Asking for the id moves the rotation on, even if the poster then fails to load.
    const int appID = Instance() ? instance->GetProvidingReadyID() : -1;
    if (appID <= 0) return VornelliAds::ShowInterstitial();
    instance->showOffer(appID, [] { VornelliAds::ShowInterstitial(); });
}

void VornelliOfferWall::ShowInterstitial(int appID) {
    // An empty `Localize` means that `Initialize` has not run, and the offer's view could not read
    // its texts.
    if (!Instance() || !instance->Localize) return VornelliAds::ShowInterstitial(appID);
    instance->showOffer(appID, [] { instance->showUnavailable(); });
}

void VornelliOfferWall::GetInterstitial(InterstitialLoaded loaded) {
    Instance()->run(Instance()->provideInterstitial(std::move(loaded)));
}

int VornelliOfferWall::LoadAppInstallKey(int appID) {
    return keyValueStore().getInt(installKey(appID));
}

InstallState VornelliOfferWall::AppInstallState(int appID) {
    // The stored number is cast as it stands, so reordering the enumerators would change the
    // meaning of states already saved.
    return InstallState(LoadAppInstallKey(appID));
}

void VornelliOfferWall::SaveAppInstallState(int appID, InstallState state) {
    keyValueStore().setInt(installKey(appID), int(state));
    // Not left to the end of the frame: the reward depends on it, and another app is about to open.
    keyValueStore().save();
}

const Models::OfferWallStateDataFromServer* VornelliOfferWall::AppState() const {
    // Points into the client's own data, which a later answer may replace; a routine that waits
    // between frames has to ask again or work on a copy.
    return stateLoadClient && stateLoadClient->IsLoaded() ? &stateLoadClient->Data() : nullptr;
}

std::vector<int> VornelliOfferWall::GetEnableWithNotInstalledIds() const {
    if (!stateLoadClient || !stateLoadClient->IsEnablePlugin()) return {};
    std::vector<int> ids = stateLoadClient->Data().GetAllEnableAppIDs();
    // The running app is dropped as well, being no offer to its own player. Apps that still wait
    // for a callback or a reward stay in the list.
    std::erase_if(ids, [](int id) {
        return id == Info::VornelliInfo::AppID() || AppInstallState(id) == InstallState::Installed;
    });
    return ids;
}

int VornelliOfferWall::GetProvidingReadyID() const {
    const std::vector<int> ids = GetEnableWithNotInstalledIds();
    if (ids.empty()) return -1;
    int turn = interstitialKey();
    // The list shrinks as apps are installed, so a stored turn may lie past its end. With ids 4,
    // 7, 9 and turn 2 this returns 9 and stores 3; the next call wraps to 0, returns 4 and stores
    // 1.
    if (turn < 0 || turn >= int(ids.size())) turn = 0;
    setInterstitialKey(turn + 1);
    return ids[std::size_t(turn)];
}

void VornelliOfferWall::onCreate() {
    // When another component already holds the place, it only takes over this one's `uiParent`, so
    // that its views open in the present scene.
    if (!claimInstance(instance, *this)) {
        instance->uiParent = uiParent;
        return;
    }
    object().keepAcrossScenes();
    app().service<platform::Links>().allowSchemesStartingWith(
        std::string(OfferWallUtils::SCHEME_DEFAULT));
}

void VornelliOfferWall::onUpdate() {
    for (const std::string& link : app().service<platform::Links>().takeIncoming()) {
        LinkActivated(link);
    }
}

void VornelliOfferWall::onPause(bool paused) {
    // `exchange` yields the old value, so the rest runs only on the change from paused to running.
    // The player may be coming back from the store, which is why the installs are checked again.
    if (!std::exchange(reOpenApp, paused) || paused) return;
    restartInstallCheck();
    if (stateLoadClient && !stateLoadClient->IsLoaded()) stateLoadClient->Load();
}

void VornelliOfferWall::onDestroy() {
    // A component that was turned away in `onCreate` must not dispose of the texts and listeners
    // of the kept one.
    if (instance.get() != this) return;
    if (Localize) Localize->Dispose();
    OnInstalledReward().clear();
}

int VornelliOfferWall::interstitialKey() {
    return keyValueStore().getInt(INTERSTITIAL_PP_KEY);
}

void VornelliOfferWall::setInterstitialKey(int turn) {
    keyValueStore().setInt(INTERSTITIAL_PP_KEY, turn);
}

void VornelliOfferWall::showOffer(int appID, Action otherwise) {
    VornelliAds::GetInterstitial(
        appID, [self = Ref<VornelliOfferWall>(this), otherwise = std::move(otherwise)](
                   bool success, const vnAdsMeta* meta, const vnAdsInterContent* content) {
            // If the component has gone in the meantime, neither the offer nor the fallback is
            // shown.
            if (!self) return;
            if (!success) return otherwise();
            // `uiParent` is read now and not at the request, since a change of scene may have
            // replaced it.
            OfferWallInterstitial::CreateAndShow(*self, self->uiParent, *meta, *content);
        });
}

void VornelliOfferWall::showUnavailable() const {
    // The message can be asked for before `Initialize`, so the texts are then loaded just for this
    // call.
    const auto texts = Localize ? *Localize : OfferWall::Localize(Info::deviceLanguage());
    MessageDialog::CreateAndShow(uiParent, texts.GetTxt("DisablePluginTitle"),
                                 texts.GetTxt("DisablePluginText"));
}

Routine VornelliOfferWall::excludeFromHouseAds() const {
    while (!hasStateAndIcons()) co_await nextFrame();
    // Installed apps are in this list too: the house ads leave out every enabled app, not only
    // those still on offer.
    VornelliAds::SetExcludeAppIds(AppState()->GetAllEnableAppIDs());
}

Routine VornelliOfferWall::provideInterstitial(InterstitialLoaded loaded) {
    while (!hasStateAndIcons() || !Rewardable) co_await nextFrame();
    // Taken after the wait, so that a request that is still waiting uses up no turn.
    const int appID = GetProvidingReadyID();
    if (appID <= 0) {
        loaded(false, *this, nullptr, nullptr);
        co_return;
    }
    const Ref<VornelliOfferWall> self = this;
    VornelliAds::GetInterstitial(appID, [self, loaded](bool success, const vnAdsMeta* meta,
                                                       const vnAdsInterContent* content) {
        if (self) loaded(success, *self, meta, content);
    });
}

}  // namespace Vornelli::OfferWall
