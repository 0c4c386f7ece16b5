/*
 * Implements the ad SDK with ads that live in the game's own window. Showing an ad opens a card or
 * banner at once, while the reports to its listeners are posted to the Worker.
 */
#include "scenes/standins/StandInAdSdk.h"

#include <utility>

#include "platform/Worker.h"
#include "scenes/standins/AdCard.h"

namespace poyorin {
namespace {

using platform::AdFormat;

void report(Action job) {
    app().service<platform::Worker>().post(std::move(job));
}

class StandInAd : public platform::Ad {
public:
    using Ad::Ad;

private:
    void onLoad(const platform::AdRequest& /*request*/) override {
        // The outcome is settled before the job is posted, so a later change of the network does
        // not alter it.
        const bool succeeds = app().isNetworkReachable() && !unit.id.empty();
        report([ad = shared_from_this(), succeeds] {
            succeeds ? ad->reportLoaded() : ad->reportFailedToLoad();
        });
    }

    void onShow() override {
        if (unit.format == AdFormat::banner) {
            // Showing a banner that is already up keeps the one there is.
            if (!banner_) banner_ = showAdBanner(shared_from_this());
        } else {
            showFullScreen();
        }
    }

    void onHide() override {
        // The exchange empties banner_ first, so a second hide finds nothing to destroy.
        if (const Ref<Object> shown = std::exchange(banner_, nullptr)) shown->destroy();
    }

    void showFullScreen() {
        const auto ad = shared_from_this();
        report([ad] { ad->reportOpening(); });
        showAdCard(unit.format, [ad](bool isWatched) {
            report([ad, isWatched] {
                // A break ad that ran to its end also counts as watched, hence the check of the
                // format. The reward is reported before the closing, within one job.
                if (isWatched && ad->unit.format == AdFormat::rewarded)
                    ad->reportReward("coins", 1);
                ad->reportClosed();
            });
        });
    }

    Ref<Object> banner_;
};

}  // namespace

void StandInAdSdk::initialize(Action onReady) {
    report(std::move(onReady));
}

std::shared_ptr<platform::Ad> StandInAdSdk::createAd(const platform::AdUnit& unit) {
    return std::make_shared<StandInAd>(unit);
}

}  // namespace poyorin
