#pragma once

#include <optional>
#include <set>

#include "VornelliOfferWall/AppStateLoadClient.h"
#include "VornelliOfferWall/IOfferWallInstallRewardable.h"
#include "VornelliOfferWall/InstallAppReceivedData.h"
#include "VornelliOfferWall/Localize.h"

namespace Vornelli::OfferWall {

/// Stored by number.
enum class InstallState { NotInstalled, WaitingForCallBack, WaitingForReward, Installed };

/// Promotes the maker's other apps and rewards installing them. Where it has nothing to offer, the
/// house ads are shown instead.
///
/// An install is confirmed by two links: this app opens the promoted app's scheme with
/// `AppInstall`, and that app, if it is there, opens this one's with `AppInstallCallBack`.
class VornelliOfferWall : public Component {
public:
    using InterstitialLoaded =
        std::function<void(bool, VornelliOfferWall&, const vnAdsMeta*, const vnAdsInterContent*)>;

    static constexpr const char* APP_INSTALL_PP_KEY = "VornelliOfferWallAppInstall_app";
    static constexpr const char* INTERSTITIAL_PP_KEY = "VornelliOfferWall_Interstitial_Key";

    /// The parent of every view and dialog.
    Ref<Object> uiParent;
    /// These three are empty until `Initialize`, and the icons for good if they fail to load.
    std::optional<vnAdsNativeData> NativeData;
    Ref<IOfferWallInstallRewardable> Rewardable;
    std::optional<OfferWall::Localize> Localize;

    /// The kept one, or else the scene's; null when there is neither.
    static Ref<VornelliOfferWall> Instance();
    /// Raised with the app's id once its reward is paid.
    static Event<int>& OnInstalledReward();

    /// Only the first call counts. Without a `rewardable`, the one on this object pays.
    static void Initialize(Ref<IOfferWallInstallRewardable> rewardable);

    static bool CanIShowWall();
    static bool CanIShowInterstitial();
    /// The app is on offer and not installed yet.
    static bool IsEnableAppID(int appID);

    /// The wall, or a message that there is none.
    static void ShowWall();
    /// The wall, or the house ads' wall.
    static void ShowWallWithAds();
    /// The next app's interstitial, or the house ads' one.
    static void ShowInterstitial();
    /// This app's interstitial, or a message that there is none.
    static void ShowInterstitial(int appID);
    /// The next app's poster, as soon as the offer wall is ready.
    static void GetInterstitial(InterstitialLoaded loaded);

    static int LoadAppInstallKey(int appID);
    static InstallState AppInstallState(int appID);
    static void SaveAppInstallState(int appID, InstallState state);

    Ref<Object> UIParent() const { return uiParent; }
    /// Null until a state is loaded.
    const Models::OfferWallStateDataFromServer* AppState() const;
    std::vector<int> GetEnableWithNotInstalledIds() const;
    /// Moves the rotation on; -1 when there is no app left to offer.
    int GetProvidingReadyID() const;

    static std::string CreateURI(const std::string& scheme, int fromID, int toID,
                                 SchemeMessageType type);
    /// Opens the store page, and from then on looks out for the app.
    static void MoveToStorePage(const vnAdsMeta& meta);
    static void SelectedContent(const vnAdsMeta& meta) { MoveToStorePage(meta); }
    void LinkActivated(const std::string& link);
    /// Thanks the player and has the reward paid.
    void AppInstallCompleted(int appID);
    void RewardCompleted(int appID);

    // Debugging aids of the family's interface. They do nothing, so that no build can be made to
    // pay a reward again.
    static void DeleteAllSaveData(const Action& /*deleted*/) {}
    static void DeleteSaveData(int /*appID*/) {}
    static void ForcedInstalledAppRewarded() {}
    static void PrintSaveDataToLog() {}

private:
    void onCreate() override;
    void onUpdate() override;
    void onPause(bool paused) override;
    void onDestroy() override;

    /// Whose turn it is among the apps that are not installed.
    static int interstitialKey();
    static void setInterstitialKey(int turn);

    bool hasStateAndIcons() const { return AppState() && NativeData; }
    void showOffer(int appID, Action otherwise);
    void showUnavailable() const;
    Routine excludeFromHouseAds() const;
    Routine provideInterstitial(InterstitialLoaded loaded);

    void restartInstallCheck();
    Routine checkInstalls() const;
    Routine resumeRewards();
    Routine reward(int appID);

    static inline Ref<VornelliOfferWall> instance;
    std::optional<AppStateLoadClient> stateLoadClient;
    Routine installCheck_;
    /// The apps whose reward is on its way.
    std::set<int> rewarding_;
    bool reOpenApp = false;
};

}  // namespace Vornelli::OfferWall
