#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Services.h"

namespace platform {

enum class AdFormat { interstitial, rewarded, banner };
enum class BannerSize { standard };
enum class BannerPosition { top, bottom };

/// What an ad is made for. Size and position count for banners only.
struct AdUnit {
    AdFormat format = AdFormat::interstitial;
    std::string id;
    BannerSize size = BannerSize::standard;
    BannerPosition position = BannerPosition::top;
};

struct AdRequest {
    std::vector<std::string> testDevices;
};

/// These are called on whatever thread the SDK reports from. Any may be empty.
struct AdHandlers {
    std::function<void()> loaded;
    std::function<void()> failedToLoad;
    std::function<void()> opening;
    std::function<void(const std::string& type, double amount)> earnedReward;
    std::function<void()> closed;
};

/// One ad of the SDK. Any thread may ask or destroy it, as often as it likes; once destroyed it
/// does nothing and reports nothing.
class Ad : public std::enable_shared_from_this<Ad> {
public:
    explicit Ad(AdUnit adUnit) : unit(std::move(adUnit)) {}
    virtual ~Ad() = default;

    const AdUnit unit;
    /// To be set before the first load.
    AdHandlers handlers;

    void load(const AdRequest& request);
    /// A full-screen ad shows only when it is loaded, and only once.
    void show();
    /// For banners.
    void hide();
    void destroy() { state_ = State::destroyed; }

    bool isLoaded() const { return state_ == State::loaded; }
    /// A full-screen ad, from `show` until it has closed.
    bool isShowing() const { return state_ == State::showing; }
    bool isDestroyed() const { return state_ == State::destroyed; }

    // For the SDK's side.
    void reportLoaded();
    void reportFailedToLoad();
    void reportOpening() const;
    void reportReward(const std::string& type, double amount) const;
    void reportClosed();

private:
    enum class State { empty, loaded, showing, destroyed };

    virtual void onLoad(const AdRequest& request) = 0;
    virtual void onShow() = 0;
    virtual void onHide() = 0;
    /// False when the ad is destroyed.
    bool enter(State next);

    std::atomic<State> state_ = State::empty;
};

class AdSdk : public Service {
public:
    /// `onReady` is called on the SDK's thread.
    virtual void initialize(std::function<void()> onReady) = 0;
    virtual std::shared_ptr<Ad> createAd(const AdUnit& unit) = 0;
};

}  // namespace platform
