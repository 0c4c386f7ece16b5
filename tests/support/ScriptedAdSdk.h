#pragma once

#include <thread>

#include "platform/AdSdk.h"

namespace support {

/// An ad SDK that does nothing by itself: the test reports for it, when and on what thread it
/// likes, as in `onAnotherThread([&] { sdk.latest(AdFormat::rewarded).reportLoaded(); })`.
class ScriptedAdSdk : public platform::AdSdk {
public:
    struct ScriptedAd : platform::Ad {
        using Ad::Ad;

        std::vector<platform::AdRequest> loads;
        int shows = 0;
        int hides = 0;

        void onLoad(const platform::AdRequest& request) override { loads.push_back(request); }
        void onShow() override { ++shows; }
        void onHide() override { ++hides; }
    };

    /// Empty until the SDK is initialised.
    std::function<void()> reportReady;

    /// Every ad of this format that was made, oldest first.
    std::vector<std::shared_ptr<ScriptedAd>>& all(platform::AdFormat format) {
        return ads_[int(format)];
    }
    ScriptedAd& latest(platform::AdFormat format) {
        return *all(format).at(all(format).size() - 1);
    }

    void initialize(std::function<void()> onReady) override { reportReady = std::move(onReady); }
    std::shared_ptr<platform::Ad> createAd(const platform::AdUnit& unit) override {
        return all(unit.format).emplace_back(std::make_shared<ScriptedAd>(unit));
    }

private:
    std::vector<std::shared_ptr<ScriptedAd>> ads_[3];
};

/// Returns when `job` has.
inline void onAnotherThread(const std::function<void()>& job) {
    std::thread(job).join();
}

}  // namespace support
