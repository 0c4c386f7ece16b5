#pragma once

// The roles that an ad network can play. Events and callbacks all come on the main thread.

#include <optional>

#include "VornelliMediationCore/Mediation.h"

namespace Vornelli::Mediation {

struct VornelliReward {
    std::string Type;
    double Amount = 0;

    bool operator==(const VornelliReward&) const = default;
};

/// Receives nothing when the player earned no reward.
using RewardCallback = std::function<void(const std::optional<VornelliReward>&)>;

/// A caller's loading indicator, such as a spinner on a button.
struct LoadingExecutorActions {
    Action StartLoading;
    Action EndLoading;
};

using LoaderRef = std::shared_ptr<const LoadingExecutorActions>;

enum class VornelliNativeAdsType { TYPE_1, TYPE_2 };

inline namespace Common {

class IInitializeClient {
public:
    virtual ~IInitializeClient() = default;
    /// `initializedAction` may be called on another thread.
    virtual void Initialize(Action initializedAction) = 0;
};

/// What banners, interstitials and videos have in common.
class IAdClient {
public:
    Event<> OnAdLoaded;
    Event<> OnAdFailedToLoad;
    /// The ad takes the screen.
    Event<> OnAdOpening;
    Event<> OnAdClosed;

    virtual ~IAdClient() = default;
    /// The facade calls this once the SDK is ready; no ad is requested before.
    virtual void OnInitialized() = 0;
    /// Requests an ad unless one is loaded. May be called at any time.
    virtual void LoadAd() = 0;
};

class IBannerClient : public virtual IAdClient {
public:
    virtual void ShowBannerView() = 0;
    virtual void HideBannerView() = 0;
    virtual void DestroyBannerView() = 0;
};

class IFullScreenAdClient : public virtual IAdClient {
public:
    virtual void AddLoader(LoaderRef actions) = 0;
    virtual void RemoveLoader(const LoaderRef& actions) = 0;
    /// An ad can be shown now.
    virtual bool IsLoaded() const = 0;
};

class IInterstitialClient : public virtual IFullScreenAdClient {
public:
    /// `callBack` may be empty. It runs when an interstitial has closed.
    virtual void ShowInterstitial(Action callBack) = 0;
};

class IVideoEvents {
public:
    /// A video starts, or its replacement.
    Event<> OnAdStarted;
};

class IRewardBasedVideoAdClient : public virtual IFullScreenAdClient, public virtual IVideoEvents {
public:
    Event<const VornelliReward&> OnAdRewarded;

    /// `callBack` runs when the video has closed.
    virtual void ShowRewardBasedVideoAd(RewardCallback callBack) = 0;
};

/// A video client as its fallback sees it.
class ICantLoadAdsDelegate : public virtual IVideoEvents {
public:
    Event<> OnCantLoadAds;
    /// The video has loaded after all.
    Event<> OnCancelCantLoadAds;

    virtual ~ICantLoadAdsDelegate() = default;
    /// The replacement was watched: pay the reward.
    virtual void RewordedForCantLoadAds() = 0;
    virtual void StartLoadingForCantLoadAds() = 0;
    /// The replacement is ready.
    virtual void EndLoadingForCantLoadAds() = 0;
    /// The fallback gives up.
    virtual void CancelCantLoadAds() = 0;
};

/// Gets a replacement ready for a video that cannot load.
class ICantLoadAds {
public:
    virtual ~ICantLoadAds() = default;
    virtual void SetAd(Ref<ICantLoadAdsDelegate> ad) = 0;
};

class INativeAdClient {
public:
    Event<> OnNativeAdLoaded;
    Event<const std::string&> OnAdFailedToLoad;

    virtual ~INativeAdClient() = default;
    virtual bool IsLoaded() const = 0;
    virtual VornelliNativeAdsType AdsType() const = 0;
    virtual void LoadAd() = 0;
    /// Shows the ad's view under `parent`.
    virtual void LoadObj(Object& parent) = 0;
};

}  // namespace Common
}  // namespace Vornelli::Mediation
