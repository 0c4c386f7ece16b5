/*
 * Plays the ad clients against a scripted SDK that reports from other threads, and records what
 * the game hears as a list of short event names. Calls go in through the video, interstitial and
 * banner clients, reports come in through `report`, and `heard` hands over the events and empties
 * the list. Most tests follow one rule: a video that fails or takes too long is replaced by an
 * interstitial, which then pays in its place. Time is game time, so the limits are probed just
 * before and just after they run out.
 */
#include "VornelliMediationCore/VornelliMediation.h"
#include "platform/desktop/ThreadWorker.h"
#include "scenes/ads/Mediation.h"
#include "support/EngineTest.h"
#include "support/ScriptedAdSdk.h"

namespace {

using namespace Vornelli::Mediation;
using platform::Ad;
using platform::AdFormat;
using support::onAnotherThread;
using testing::ElementsAre;
using testing::IsEmpty;

/// The shipped clients over an SDK whose every report comes from another thread.
class AdmobClients : public support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The clients have to be installed before `Initialize`, and both steps come before the
        // clients are fetched.
        poyorin::installMediation();
        VornelliMediation::Initialize();
        video = VornelliMediation::RewardBasedVideo();
        interstitial = VornelliMediation::Interstitial();

        const auto fallbackSide = VornelliMediation::GetInterFace<ICantLoadAdsDelegate>();
        const Object* owner = &newObject();
        video->OnAdLoaded.add(owner, noting("loaded"));
        video->OnAdFailedToLoad.add(owner, noting("failed"));
        video->OnAdStarted.add(owner, noting("started"));
        video->OnAdOpening.add(owner, noting("opening"));
        video->OnAdClosed.add(owner, noting("closed"));
        video->OnAdRewarded.add(owner, [this](auto& reward) { note("rewarded " + reward.Type); });
        fallbackSide->OnCantLoadAds.add(owner, noting("cannot load"));
        fallbackSide->OnCancelCantLoadAds.add(owner, noting("can load"));
    }

    void note(const std::string& event) {
        // Reports start on other threads, but listeners must be called on the thread that runs the
        // game, so this is checked for every event.
        EXPECT_EQ(std::this_thread::get_id(), mainThread_) << event;
        events_.push_back(event);
    }
    Action noting(const std::string& event) {
        return [this, event] { note(event); };
    }
    /// The events since the last call.
    std::vector<std::string> heard() { return std::exchange(events_, {}); }

    void startLoadingVideo() {
        video->LoadAd();
        onAnotherThread(sdk.reportReady);
        // The report comes from another thread and reaches the game in its frames, so a few have
        // to pass before its effects are checked.
        step(2);
    }
    void report(AdFormat format, const std::function<void(Ad&)>& happening) {
        // The ad is looked up when the report is made, so it goes to the newest one. A test that
        // needs an older ad has to hold on to it.
        onAnotherThread([&] { happening(sdk.latest(format)); });
        step(2);
    }
    void showVideo() {
        // The answer to the caller is noted apart from the `OnAdRewarded` event, so tests can
        // check the order of the two. An empty reward becomes "answer none".
        video->ShowRewardBasedVideoAd(
            [this](const auto& reward) { note("answer " + (reward ? reward->Type : "none")); });
    }
    // Leaves a failed video with a loaded interstitial in its place. Checking the two events also
    // clears them, so the test starts with an empty list.
    void offerReplacement() {
        startLoadingVideo();
        report(AdFormat::rewarded, &Ad::reportFailedToLoad);
        report(AdFormat::interstitial, &Ad::reportLoaded);
        EXPECT_THAT(heard(), ElementsAre("failed", "cannot load"));
    }
    std::size_t made(AdFormat format) { return sdk.all(format).size(); }

    // Provided while the fixture is built, so the SDK is in place before `SetUp` starts the game.
    support::ScriptedAdSdk& sdk = host.services.provide<platform::AdSdk, support::ScriptedAdSdk>();
    Ref<IRewardBasedVideoAdClient> video;
    Ref<IInterstitialClient> interstitial;

private:
    std::vector<std::string> events_;
    std::thread::id mainThread_ = std::this_thread::get_id();
};

TEST_F(AdmobClients, NothingLoadsUntilTheSdkIsReadyAndThenOnlyOnce) {
    // Takes the callback out and leaves the SDK without one. A second `Initialize` would fill it
    // again if it started the SDK anew.
    const Action reportReady = std::exchange(sdk.reportReady, nullptr);
    VornelliMediation::Initialize();
    EXPECT_FALSE(sdk.reportReady);
    // Thirty seconds of requests go by. As the SDK is not ready, neither an ad nor a "cannot load"
    // may come of them.
    for (int i = 0; i < 3; ++i) {
        video->LoadAd();
        interstitial->LoadAd();
        wait(10);
    }
    EXPECT_EQ(made(AdFormat::rewarded) + made(AdFormat::interstitial), 0U);
    EXPECT_THAT(heard(), IsEmpty());

    onAnotherThread(reportReady);
    step(2);
    EXPECT_EQ(made(AdFormat::rewarded), 1U);
    EXPECT_EQ(made(AdFormat::interstitial), 1U);
    EXPECT_EQ(sdk.latest(AdFormat::rewarded).unit.id, "poyorin-android-video");
    EXPECT_THAT(sdk.latest(AdFormat::interstitial).loads.at(0).testDevices,
                ElementsAre("SIMULATOR"));
}

TEST_F(AdmobClients, AVideoPaysOnlyWhatWasEarnedInThatShow) {
    startLoadingVideo();
    report(AdFormat::rewarded, &Ad::reportLoaded);
    showVideo();
    // A video is spent as soon as it is shown, not when it closes.
    EXPECT_FALSE(video->IsLoaded());
    report(AdFormat::rewarded, [](Ad& ad) {
        ad.reportOpening();
        ad.reportReward("coins", 1);
        ad.reportClosed();
    });
    EXPECT_THAT(heard(), ElementsAre("loaded", "started", "opening", "rewarded coins",
                                     "answer coins", "closed"));

    // Closing has already requested the next video, and this report goes to that one. It closes
    // without a reward, so the coins of the first show must not be paid again. Its own close
    // requests the third.
    report(AdFormat::rewarded, &Ad::reportLoaded);
    showVideo();
    report(AdFormat::rewarded, &Ad::reportClosed);
    EXPECT_THAT(heard(), ElementsAre("loaded", "answer none", "closed"));
    EXPECT_EQ(made(AdFormat::rewarded), 3U);
}

TEST_F(AdmobClients, ALateVideoStandsTheFallbackDown) {
    startLoadingVideo();
    // The limit is twenty seconds: silence shortly before it, and the fallback shortly after.
    wait(19.8);
    EXPECT_THAT(heard(), IsEmpty());
    wait(0.4);
    EXPECT_THAT(heard(), ElementsAre("cannot load"));
    report(AdFormat::interstitial, &Ad::reportLoaded);
    EXPECT_FALSE(video->IsLoaded());

    report(AdFormat::rewarded, &Ad::reportLoaded);
    // The fallback is called off before the video is announced, so a listener to "loaded" no
    // longer finds it active.
    EXPECT_THAT(heard(), ElementsAre("can load", "loaded"));
    showVideo();
    report(AdFormat::rewarded, &Ad::reportOpening);
    EXPECT_EQ(sdk.latest(AdFormat::rewarded).shows, 1);
    EXPECT_EQ(sdk.latest(AdFormat::interstitial).shows, 0);
}

TEST_F(AdmobClients, WithoutAReplacementInTenSecondsTheVideoStartsAfresh) {
    startLoadingVideo();
    wait(15);
    report(AdFormat::rewarded, &Ad::reportFailedToLoad);
    // No replacement has loaded yet, so the caller gets an empty answer at once and is not left
    // waiting.
    showVideo();
    EXPECT_THAT(heard(), ElementsAre("failed", "cannot load", "answer none"));
    // The ten seconds count from the failure, not from the first request: one video until 9.8, the
    // second by 10.2.
    wait(9.8);
    EXPECT_EQ(made(AdFormat::rewarded), 1U);
    wait(0.4);
    EXPECT_EQ(made(AdFormat::rewarded), 2U);

    // The abandoned first video reports late. It must neither count as loaded nor stop the clock
    // of its successor, which gets twenty seconds of its own.
    onAnotherThread([this] { sdk.all(AdFormat::rewarded).front()->reportLoaded(); });
    wait(19.5);
    EXPECT_THAT(heard(), IsEmpty());
    wait(0.5);
    EXPECT_THAT(heard(), ElementsAre("cannot load"));
}

TEST_F(AdmobClients, AReplacementPaysOnceHoweverLongItShows) {
    offerReplacement();
    showVideo();
    // Longer than both the twenty and the ten seconds, so neither limit may cut into a replacement
    // that is on screen.
    wait(25);
    EXPECT_THAT(heard(), ElementsAre("opening", "started"));
    report(AdFormat::interstitial, &Ad::reportClosed);
    EXPECT_THAT(heard(), ElementsAre("rewarded Reowrd", "answer Reowrd", "closed"));
    EXPECT_EQ(made(AdFormat::rewarded), 2U);

    // The same client now shows an ordinary interstitial. Its closing must not pay, since no video
    // was asked for.
    report(AdFormat::interstitial, &Ad::reportLoaded);
    interstitial->ShowInterstitial(nullptr);
    report(AdFormat::interstitial, &Ad::reportClosed);
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(AdmobClients, AReplacementThatWasUsedUpOpensNothing) {
    offerReplacement();
    // An ordinary show uses up the interstitial that stood ready for the video. The later video
    // request then finds nothing to open.
    interstitial->ShowInterstitial(nullptr);
    report(AdFormat::interstitial, &Ad::reportClosed);
    showVideo();
    EXPECT_THAT(heard(), ElementsAre("answer none"));
}

TEST_F(AdmobClients, AResumeReloadsAFailedInterstitialAndLeavesOthersAlone) {
    interstitial->LoadAd();
    startLoadingVideo();
    report(AdFormat::interstitial, &Ad::reportFailedToLoad);
    // Time alone does not retry a failed interstitial; the return to the game does.
    wait(5);
    EXPECT_FALSE(interstitial->IsLoaded());
    EXPECT_EQ(made(AdFormat::interstitial), 1U);
    away(1);
    report(AdFormat::interstitial, &Ad::reportLoaded);
    // The second absence finds a loaded interstitial and the third one on screen. Neither may be
    // replaced, so the count stays at two until the close requests the third.
    away(1);
    interstitial->ShowInterstitial(noting("interstitial over"));
    away(1);
    EXPECT_EQ(made(AdFormat::interstitial), 2U);

    report(AdFormat::interstitial, &Ad::reportClosed);
    EXPECT_THAT(heard(), ElementsAre("interstitial over"));
    EXPECT_EQ(made(AdFormat::interstitial), 3U);
}

TEST_F(AdmobClients, AVideoStillClosesAfterAResumeOrAFaultyCallback) {
    startLoadingVideo();
    report(AdFormat::rewarded, &Ad::reportLoaded);
    // Held on to, so that the close below reaches the video on screen even if a newer one has been
    // made meanwhile.
    const auto onScreen = sdk.all(AdFormat::rewarded).back();
    // The callback throws when the video closes. The exception is logged once and must not keep
    // "closed" from the other listeners.
    video->ShowRewardBasedVideoAd([](const auto&) { throw std::runtime_error("faulty"); });
    away(30);
    onAnotherThread([&] { onScreen->reportClosed(); });
    step();
    EXPECT_THAT(heard(), ElementsAre("loaded", "closed"));
    EXPECT_EQ(host.log.takeErrors("faulty"), 1);
}

TEST_F(AdmobClients, AnIndicatorHearsEachChangeOnce) {
    const auto spinner = std::make_shared<LoadingExecutorActions>(noting("spin"), noting("rest"));
    interstitial->AddLoader(spinner);
    // Adding the same indicator twice must not make it hear a change twice. The `LoadAd` further
    // down finds a loaded ad and starts nothing, so there is no second "spin".
    interstitial->AddLoader(spinner);
    interstitial->LoadAd();
    startLoadingVideo();
    report(AdFormat::interstitial, &Ad::reportLoaded);
    interstitial->LoadAd();
    EXPECT_THAT(heard(), ElementsAre("spin", "rest"));

    interstitial->RemoveLoader(spinner);
    interstitial->ShowInterstitial(nullptr);
    report(AdFormat::interstitial, &Ad::reportClosed);
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(AdmobClients, AVideosIndicatorFollowsItThroughATimeOutAndItsReplacement) {
    const auto spinner = std::make_shared<LoadingExecutorActions>(noting("spin"), noting("rest"));
    video->AddLoader(spinner);
    startLoadingVideo();
    wait(10);
    // Asking again makes a second request but does not restart the limit: 10 + 9.8 seconds are
    // still silent, and 0.4 more bring the fallback.
    video->LoadAd();
    EXPECT_EQ(made(AdFormat::rewarded), 2U);
    wait(9.8);
    EXPECT_THAT(heard(), ElementsAre("spin"));
    wait(0.4);
    // The indicator goes on spinning after the time-out, because nothing can be shown yet. It
    // rests once the replacement has loaded, and spins again for the video requested at the close.
    EXPECT_THAT(heard(), ElementsAre("cannot load"));

    report(AdFormat::interstitial, &Ad::reportLoaded);
    EXPECT_THAT(heard(), ElementsAre("rest"));
    showVideo();
    report(AdFormat::interstitial, &Ad::reportClosed);
    EXPECT_THAT(heard(), ElementsAre("opening", "started", "rewarded Reowrd", "answer Reowrd",
                                     "closed", "spin"));
    report(AdFormat::rewarded, &Ad::reportLoaded);
    EXPECT_THAT(heard(), ElementsAre("rest", "loaded"));
}

TEST_F(AdmobClients, ABannerThatTheSdkEndedIsSafeToUseAndLoadsAgain) {
    const auto banner = VornelliMediation::Banner();
    banner->OnAdLoaded.add(&newObject(), noting("banner"));
    // There is no banner yet, and the SDK is not ready for the next call either. Both have to pass
    // without effect.
    banner->DestroyBannerView();
    banner->LoadAd();
    startLoadingVideo();
    banner->LoadAd();
    report(AdFormat::banner, &Ad::reportLoaded);
    EXPECT_THAT(heard(), ElementsAre("banner"));

    auto& view = sdk.latest(AdFormat::banner);
    {
        // The failure races with the hiding. The thread is joined at the end of the block, so the
        // banner has certainly failed before the next call tries to show it.
        const std::jthread sdkThread([&view] { view.reportFailedToLoad(); });
        banner->HideBannerView();
    }
    banner->ShowBannerView();
    EXPECT_EQ(view.shows, 0);
    banner->LoadAd();
    EXPECT_EQ(made(AdFormat::banner), 2U);
    report(AdFormat::banner, &Ad::reportClosed);
    banner->DestroyBannerView();
    banner->DestroyBannerView();
}

TEST_F(AdmobClients, ReportsThatRaceTheFramesArriveWholeAndInOrder) {
    platform::desktop::ThreadWorker sdkThread;
    // Only the reports may move things on, so these frames take no game time.
    const auto playUntilHeard = [this](std::size_t count) {
        std::vector<std::string> all;
        // Collects over as many frames as the reports need, so a lost report would keep this
        // waiting. Surplus events of the last frame are returned too, and the exact match on the
        // list catches them.
        while (all.size() < count) {
            app().step(0);
            std::ranges::copy(heard(), std::back_inserter(all));
            std::this_thread::yield();
        }
        return all;
    };
    startLoadingVideo();
    for (int round = 0; round < 50; ++round) {
        // The tasks hold this ad, because the close requests a new one that then becomes the last.
        // The next round picks that up.
        const auto ad = sdk.all(AdFormat::rewarded).back();
        sdkThread.post([ad] { ad->reportLoaded(); });
        ASSERT_THAT(playUntilHeard(1), ElementsAre("loaded"));
        showVideo();
        sdkThread.post([ad] { ad->reportOpening(); });
        sdkThread.post([ad] { ad->reportReward("coins", 1); });
        sdkThread.post([ad] { ad->reportClosed(); });
        ASSERT_THAT(playUntilHeard(5),
                    ElementsAre("started", "opening", "rewarded coins", "answer coins", "closed"));
    }
}

TEST_F(AdmobClients, ReportsThatOutliveTheGameDoNotReachTheNextOne) {
    startLoadingVideo();
    {
        const std::jthread sdkThread([ad = sdk.all(AdFormat::rewarded).back(), this] {
            sdk.reportReady();
            ad->reportLoaded();
            ad->reportReward("coins", 1);
            ad->reportClosed();
        });
        // The game ends while the thread may still be reporting. The block's end joins the thread,
        // so every report is out before the next game starts.
        kill();
    }
    SetUp();
    step(2);
    EXPECT_THAT(heard(), IsEmpty());
    // The late `reportReady` belonged to the old game and must not make the new one count as
    // initialized.
    EXPECT_FALSE(VornelliMediation::Initialized());
}

}  // namespace
