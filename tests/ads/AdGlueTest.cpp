/*
 * Checks how ads act on the running game: time, sound, rewards and the free flyer. The StandInAds
 * tests start a whole game with both ad kinds loaded, then open an ad card and close it by
 * waiting, tapping or going back. The IconAds test needs no game and reads the calls to the
 * platform from the host's log.
 */
#include "VornelliMediationCore/VornelliMediation.h"
#include "ads/otherAdManager.h"
#include "core/data/dataManager.h"
#include "core/gameManager.h"
#include "core/sound/soundManager.h"
#include "support/EngineTest.h"
#include "support/GameTest.h"

namespace {

using namespace poyorin;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::SizeIs;
using Vornelli::Mediation::VornelliMediation;

// Starts a game whose save already shows the flyer button, and keeps one entry in `rewards` for
// each time a video reports its result.
class StandInAds : public support::GameTest {
protected:
    void SetUp() override {
        startWith([](saveData& save) { save.showFlyerBtn = true; });
        VornelliMediation::RewardBasedVideo()->LoadAd();
        VornelliMediation::Interstitial()->LoadAd();
        wait(0.5);
    }

    void showVideo() {
        // The callback also runs for a video that was cut short, then with an empty reward, so the
        // entry records whether there was a value.
        VornelliMediation::RewardBasedVideo()->ShowRewardBasedVideoAd(
            [this](const auto& reward) { rewards.push_back(reward.has_value()); });
        wait(0.5);
        EXPECT_TRUE(isShown("adCard"));
        EXPECT_TRUE(gameManager::instance->isStopTime);
    }

    void awaitClose() {
        // Waits at most six seconds for time to run again, which leaves room for a video that
        // plays to its end. The card must be gone by then.
        EXPECT_TRUE(waitUntil([] { return !gameManager::instance->isStopTime; }, 6));
        EXPECT_FALSE(isShown("adCard"));
        wait(0.2);
    }

    std::vector<bool> rewards;
};

TEST_F(StandInAds, AVideoStopsTimeAndPaysOnlyWhenWatchedToTheEnd) {
    showVideo();
    awaitClose();
    showVideo();
    tap("adCard/close");
    awaitClose();
    showVideo();
    back();
    awaitClose();
    // In order: watched to the end, closed by its button, left with the back key. Three entries
    // also prove that each video reported once.
    EXPECT_THAT(rewards, ElementsAre(true, false, false));
}

TEST_F(StandInAds, AFreeFlyerRunsAfterAVideoThatMutesTheGame) {
    const auto isAudible = [] {
        return soundManager::instance->onBgm && soundManager::instance->onSe;
    };
    tap("menu");
    wait(0.5);
    tap("flyerBtn");
    wait(0.5);
    tap("flyers/free");
    wait(0.5);
    tap("dialog/yes");
    wait(2);
    // The video is still on here: time stands, both sound channels are off and the flyer's clock
    // has not been started in the save.
    EXPECT_TRUE(gameManager::instance->isStopTime);
    EXPECT_FALSE(isAudible());
    EXPECT_EQ(savedClocks().freeAddCharaTime, 0);

    awaitClose();
    wait(1);
    EXPECT_TRUE(isAudible());
    EXPECT_GT(savedClocks().freeAddCharaTime, 0);
}

TEST_F(StandInAds, AnAdsCloseStartsTimeThatAPopUpHadStopped) {
    gameManager::instance->stopTime(true);
    // An interstitial accepts a null callback.
    VornelliMediation::Interstitial()->ShowInterstitial(nullptr);
    wait(0.5);
    ASSERT_TRUE(isShown("adCard"));
    EXPECT_TRUE(gameManager::instance->isStopTime);
    tap("adCard/close");
    wait(0.5);
    // Nothing here undoes the earlier stopTime(true); closing the ad alone sets time going.
    EXPECT_FALSE(gameManager::instance->isStopTime);
}

TEST_F(StandInAds, TheFieldStopsTheIconAdsInTheBackground) {
    away(1);
    away(1);
    // Two trips to the background log a single stop.
    EXPECT_THAT(host.log.linesWith("stopIconAd"), SizeIs(1));
}

using IconAds = support::EngineTest;

TEST_F(IconAds, AreScaledToTheScreenAndRestartedWithoutTheirLayout) {
    auto& icons = newObject().add<otherAdManager>();
    // Pausing before adInit must not reach Java at all.
    app().setPaused(true);
    EXPECT_THAT(host.log.linesWith("Java"), IsEmpty());
    app().setPaused(false);

    icons.gameFeatIconYOffset = 10;
    icons.adInit();
    away(1);
    // The three icons share size and first coordinate, while the last number grows by 96: 119,
    // 215, 311. Exactly three lines also mean that coming back from the background does not send
    // the layout again.
    EXPECT_THAT(host.log.linesWith("setIconAd"),
                ElementsAre(EndsWith("(Activity#1, 90, 90, 1171, 119)"),
                            EndsWith("(Activity#1, 90, 90, 1171, 215)"),
                            EndsWith("(Activity#1, 90, 90, 1171, 311)")));
    EXPECT_THAT(host.log.linesWith("stopIconAd"), SizeIs(1));
    EXPECT_THAT(host.log.linesWith("activateGF(Activity#1, false, true, false)"), SizeIs(3));
}

}  // namespace
