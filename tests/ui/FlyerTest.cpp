/*
 * Tests the call button and the flyers, which call characters for a while without taps: a free one
 * is earned with a video, the other costs a ticket. The helper begin loads a prepared save,
 * shortens the times and opens the menu, and the tests then tap their way through the panel.
 * Results are read from the screen and from the running game's records. Some tests kill the game
 * and start it again on the same disk to see what had been written, at times with the progress
 * file made to fail.
 */
#include "core/data/dataManager.h"
#include "core/gameManager.h"
#include "core/poyorinLangs.h"
#include "core/save/TimeStamp.h"
#include "core/save/saveData.h"
#include "engine/assets/KeyValueStore.h"
#include "engine/widgets/Button.h"
#include "field/fieldSean.h"
#include "support/GameTest.h"
#include "support/ScriptedAdSdk.h"
#include "ui/flyers/flyerAnime.h"
#include "ui/flyers/flyerPanel.h"

namespace poyorin {
namespace {

namespace words = poyorinLangs::FLYER_PANEL;

class Flyers : public support::GameTest {
protected:
    /// Flyers last 3 s and cool down for 8. With no toy owned, none has to be warned about.
    void begin(const systemData& clocks = {}) {
        startWith(
            [](saveData& save) {
                save.showFlyerBtn = true;
                save.hasItem.clear();
                save.itemSituation.clear();
                save.nowLevel = 1000;
            },
            clocks);
        // These are set on the running instance, so they can only follow startWith. What the game
        // works out while it loads still uses its own times.
        gameManager::instance->freeFlyerAutoClickTime = 3;
        gameManager::instance->buyFlyerAutoClickTime = 3;
        gameManager::instance->freeFlyerNextWaitTime = 8;
        step(2);
        press("menu");
    }

    void press(std::string_view path) {
        tap(path);
        wait(0.3);
    }

    /// Spends a ticket while the progress cannot be written, so that the flyer's clock record is
    /// held back. The progress stays unwritable.
    void spendATicketWhileTheProgressFails() {
        begin();
        skipFirstQuestion();
        press("flyerBtn");
        // The disk fails only from here on, so the save made by begin is whole and still holds the
        // ticket.
        failProgress();
        press("flyers/ticket");
        ASSERT_TRUE(isRunningFlyer());
    }

    void failProgress() {
        const std::string progress = host.device.details.internalFolder + "/saveData";
        // The name is matched by its beginning, so a neighbour such as "saveData.tmp" would fail
        // too, while files with other beginnings can still be written. The lambda keeps a copy of
        // the name because it outlives this call.
        host.files.shouldFail = [progress](const std::string& path) {
            return path.starts_with(progress);
        };
    }

    void watchVideo() {
        press("flyers/free");
        ASSERT_TRUE(isShown("adCard"));
        // The video is left to run out, which earns the reward; closing its card early does not.
        ASSERT_TRUE(waitUntil([] { return !isShown("adCard"); }));
    }

    void waitForTheEnd() {
        ASSERT_TRUE(waitUntil([] { return !isRunningFlyer(); }, 6));
        EXPECT_TRUE(takesTaps("callBtn") && takesTaps("flyerBtn"));
    }

    // Marks the first question as settled. Without it the first tap on the ticket opens a dialog
    // and no flyer starts.
    static void skipFirstQuestion() { keyValueStore().setInt(flyerPanel::buyFriyerFirstPrfx, 1); }
    static bool isRunningFlyer() { return isShown("callBtn/time"); }
    static bool takesTaps(std::string_view path) { return shown(path).get<Button>()->interactable; }
    static int calls() { return saved().totalCharaCount; }

    static void leavePlaces(int places) {
        // The limit is moved and not the count, so the characters on the field stay as they are:
        // with 4 there, 15 places make a limit of 19.
        fieldSean::instance->maxCharaCount = fieldSean::instance->nowCharaCount + places;
    }
};

using CallButton = Flyers;

TEST_F(CallButton, TheTapAfterTheBarIsFullCallsACharacter) {
    begin();
    // The second round shows that the bar starts from empty again after a call.
    for (int round = 0; round < 2; ++round) {
        const int before = calls();
        for (int taps = 0; taps < fieldSean::instance->CharaSpownMaxClickCount(); ++taps) {
            tap("callBtn");
            EXPECT_TRUE(isShown("call/progress"));
        }
        EXPECT_EQ(calls(), before);
        // The fill slides into place as the bar grows, and 0 is where it is full.
        EXPECT_NEAR(shown("call/progress/fill").localPosition.x, 0, 0.01);
        tap("callBtn");
        EXPECT_EQ(calls(), before + 1);
        EXPECT_FALSE(isShown("call/progress"));
    }
}

TEST_F(CallButton, AFullFieldGivesOneToastAndLocksTheButtonsUntilThereIsRoom) {
    begin();
    leavePlaces(0);
    tap("callBtn");
    EXPECT_EQ(textOf("toast"), poyorinLangs::MAX_CHARA.load());
    EXPECT_FALSE(takesTaps("callBtn") || takesTaps("flyerBtn"));

    leavePlaces(1);
    wait(3.1);
    EXPECT_TRUE(takesTaps("callBtn") && takesTaps("flyerBtn"));
    leavePlaces(0);
    tap("callBtn");
    // The field was full at two taps, yet the log names one toast.
    EXPECT_EQ(host.log.linesWith("showToast").size(), 1);
}

TEST_F(CallButton, AFlyerGoesOnAfterARestart) {
    begin({.buyAddCharaTime = 3});
    EXPECT_EQ(textOf("callBtn/time"), "00:03");
    const int before = calls();
    waitForTheEnd();
    // The flyer has to call at least two characters in its three seconds; the exact number is left
    // open.
    EXPECT_GE(calls(), before + 2);
}

TEST_F(Flyers, AVideoStartsAFreeFlyerAndThenItsCoolDown) {
    begin();
    press("flyerBtn");
    press("flyers/free");
    // Closing the video early must not start a flyer.
    press("adCard/close");
    wait(0.3);
    EXPECT_FALSE(isRunningFlyer());

    watchVideo();
    wait(0.5);
    EXPECT_TRUE(isRunningFlyer() && isShown("flyerOverlay/free"));
    EXPECT_FALSE(takesTaps("callBtn") || isShown("flyers/window"));
    waitForTheEnd();

    press("flyerBtn");
    EXPECT_EQ(textOf("coolDown/time"),
              gameManager::secondToTimeFormat(savedClocks().freeFlayerTime));
    EXPECT_FALSE(takesTaps("flyers/free"));
    // Six seconds are enough for a cool-down of 8 because it runs alongside the flyer, which has
    // already used up about 3 of them.
    EXPECT_TRUE(waitUntil([] { return takesTaps("flyers/free"); }, 6));
    EXPECT_FALSE(isShown("coolDown"));
}

TEST_F(Flyers, TheFreeButtonSpinsUntilAVideoHasLoaded) {
    host.device.online = false;
    begin();
    press("flyerBtn");
    EXPECT_FALSE(takesTaps("flyers/free"));
    const float before = shown("freeOffer/spinner").rotation;
    wait(0.5);
    // The spinner turns 80 degrees a second, so 40 in half a second, and the tolerance allows for
    // a frame more or less.
    EXPECT_NEAR(shown("freeOffer/spinner").rotation, before - 40, 1.5);

    host.device.online = true;
    press("flyers/close");
    press("flyerBtn");
    EXPECT_TRUE(waitUntil([] { return takesTaps("flyers/free"); }, 60));
    EXPECT_FALSE(isShown("freeOffer/spinner"));
}

TEST_F(Flyers, AfterAVideoWithoutRewardTheFreeButtonWaitsForTheNextOne) {
    using platform::AdFormat;
    // This has to come before begin, so that the game finds this SDK when it starts.
    auto& sdk = host.services.provide<platform::AdSdk, support::ScriptedAdSdk>();
    begin();
    // `reportReady` is empty until the game has initialised the SDK, and there is no ad to report
    // on until some frames later.
    sdk.reportReady();
    step(3);
    sdk.latest(AdFormat::rewarded).reportLoaded();
    press("flyerBtn");
    ASSERT_TRUE(takesTaps("flyers/free"));

    press("flyers/free");
    // The ad is kept by a shared pointer in the SDK's list, so this reference stays good when the
    // next one is made.
    auto& onScreen = sdk.latest(AdFormat::rewarded);
    ASSERT_EQ(onScreen.shows, 1);
    onScreen.reportOpening();
    step(2);
    // The video closes without any report of a reward, which is the case under test.
    onScreen.reportClosed();
    wait(1);
    EXPECT_FALSE(isRunningFlyer());
    EXPECT_FALSE(takesTaps("flyers/free"));
    EXPECT_TRUE(isShown("freeOffer/spinner"));

    sdk.latest(AdFormat::rewarded).reportLoaded();
    wait(1);
    EXPECT_TRUE(takesTaps("flyers/free"));
    EXPECT_FALSE(isShown("freeOffer/spinner"));
}

TEST_F(Flyers, ACoolDownThatEndsInTheBackgroundFreesTheOpenPanel) {
    begin({.freeFlayerTime = 100});
    press("flyerBtn");
    ASSERT_TRUE(isShown("coolDown"));
    away(200);
    // The 200 seconds away outlast the 100 that were left. The short limit shows that they
    // counted, as 100 more seconds would not fit in it.
    EXPECT_TRUE(waitUntil([] { return takesTaps("flyers/free"); }, 2));
}

TEST_F(Flyers, AClockSetBackADayLengthensTheCoolDownToOneWholeCoolDownAtMost) {
    // This is the game's own cool-down and not the 8 seconds of begin, which are set only after
    // the save has been read.
    const int wholeCoolDown = 600;
    // One day in milliseconds. A save closed a day ahead of the clock looks the same as a clock
    // set back by a day.
    const std::int64_t dayAhead = host.clock.unixMillis() + 86'400'000;
    begin({.closeAppTime = toTimeStamp(dayAhead), .freeFlayerTime = 283});
    press("flyerBtn");
    const int left = savedClocks().freeFlayerTime;
    EXPECT_LE(left, wholeCoolDown);
    // Begin and the tap on the button take a moment, hence the three seconds of slack.
    EXPECT_GT(left, wholeCoolDown - 3);
    EXPECT_EQ(textOf("coolDown/time"), gameManager::secondToTimeFormat(left));
}

TEST_F(Flyers, TheOverlayCanBeTakenAwayEarly) {
    begin();
    flyerAnime& overlay = *shown("flyerOverlay").get<flyerAnime>();
    overlay.startAnime(flyerType::free, true);
    overlay.startAnime(flyerType::buy, true);
    // The two overlays share the screen, so starting one takes the other away.
    EXPECT_FALSE(isShown("flyerOverlay/free"));
    EXPECT_TRUE(isShown("flyerOverlay/ticket"));
    overlay.startAnime(flyerType::buy, false);
    EXPECT_FALSE(isShown("flyerOverlay/ticket") || isShown("flyerOverlay/backdrop"));
}

TEST_F(Flyers, ATicketWaitsWhileAFreeFlyerIsAboutToStart) {
    begin();
    skipFirstQuestion();
    press("flyerBtn");
    watchVideo();
    // A few frames after the video the reward is on its way but the flyer may not be running yet.
    // A ticket tapped in this gap must not be spent, so the count stays at 3.
    step(4);
    tap("flyers/ticket");
    wait(0.4);
    EXPECT_EQ(saved().buyFlyerCount, 3);
    EXPECT_TRUE(isRunningFlyer());
    waitForTheEnd();
}

TEST_F(Flyers, WhatIsLeftOfTheLastCountDownDoesNotEndANewFlyer) {
    begin();
    skipFirstQuestion();
    press("flyerBtn");
    // A count-down can end below zero. The new flyer has to set its own time and not be stopped by
    // this rest.
    savedClocks().buyAddCharaTime = -1;
    press("flyers/ticket");
    EXPECT_TRUE(isRunningFlyer());
    waitForTheEnd();
}

TEST_F(Flyers, ATicketSpentIsNotGivenBackByACrash) {
    begin();
    skipFirstQuestion();
    press("flyerBtn");
    press("flyers/ticket");
    ASSERT_TRUE(isRunningFlyer());
    // No time passes between the start of the flyer and the kill, so the ticket and the flyer must
    // both be on the disk by then.
    kill();
    // A plain start reads what the last run left on the disk, whereas begin would put a new save
    // there.
    start("fieldSean");
    step(2);
    EXPECT_TRUE(isRunningFlyer());
    EXPECT_EQ(saved().buyFlyerCount, 2);
}

TEST_F(Flyers, ACrashWhileTheProgressCannotBeSavedGivesNoTicketBackBesideItsFlyer) {
    spendATicketWhileTheProgressFails();
    wait(1.5);
    EXPECT_EQ(host.log.takeErrors("saveData could not be written"), 1);
    kill();

    host.files.shouldFail = nullptr;
    start("fieldSean");
    step(2);
    // Neither the spending nor the flyer reached the disk. Had the flyer been written alone, the
    // player would have it and the ticket too.
    EXPECT_EQ(saved().buyFlyerCount, 3);
    EXPECT_FALSE(isRunningFlyer());

    // Once the progress is written again, the flyer follows it to the disk.
    failProgress();
    press("menu");
    press("flyerBtn");
    press("flyers/ticket");
    // The number is not checked here; the errors are only taken so that they do not count against
    // the test.
    host.log.takeErrors("saveData could not be written");
    host.files.shouldFail = nullptr;
    wait(1);
    kill();
    start("fieldSean");
    step(2);
    EXPECT_EQ(saved().buyFlyerCount, 2);
    EXPECT_TRUE(isRunningFlyer());
}

TEST_F(Flyers, TheProgressSavedBetweenTwoSecondsOfAHeldFlyerTakesTheFlyerAlong) {
    spendATicketWhileTheProgressFails();
    host.log.takeErrors("saveData could not be written");

    // The disk is back, and the autosave comes before the flyer's next second.
    host.files.shouldFail = nullptr;
    // Saving directly lets no second of the flyer pass first, so this save itself has to bring the
    // held clock record to the disk.
    dataManager::instance->save();
    kill();
    start("fieldSean");
    step(2);
    EXPECT_EQ(saved().buyFlyerCount, 2);
    EXPECT_TRUE(isRunningFlyer());
}

TEST_F(Flyers, TicketsAreAskedAboutAtFirstAndWhenTheyWouldDoLittleGood) {
    begin();
    press("flyerBtn");
    const auto question = [this] {
        press("flyers/ticket");
        const std::string asked = textOf("dialog");
        press("dialog/no");
        return asked;
    };
    leavePlaces(15);
    EXPECT_EQ(question(), words::FREE_TIME.load());
    // A refusal does not settle the first question. It is asked again here, and only the yes
    // spends the ticket, from 3 to 2.
    press("flyers/ticket");
    press("dialog/yes");
    EXPECT_EQ(saved().buyFlyerCount, 2);
    waitForTheEnd();

    press("flyerBtn");
    EXPECT_EQ(question(), words::MAX_CHARA.load());
    saved().hasItem[0] = false;
    // The places have not changed since the last question, so this warning goes before the one
    // about a full field.
    EXPECT_EQ(question(), words::NOT_COME_REA_CHARA.load());
    EXPECT_EQ(saved().buyFlyerCount, 2);
}

TEST_F(Flyers, NothingStartsWithoutATicketOrWithoutTheNetwork) {
    begin();
    skipFirstQuestion();
    saved().buyFlyerCount = 0;
    press("flyerBtn");
    // The network goes only once the panel is open, so both buttons are tried from there.
    host.device.online = false;
    press("flyers/ticket");
    press("flyers/free");
    EXPECT_EQ(textOf("alert"), poyorinLangs::INTERNET_STATE::NO_CONNECT.load());
    // The count has to stay at 0 and not fall below it.
    EXPECT_EQ(saved().buyFlyerCount, 0);
    EXPECT_FALSE(isRunningFlyer());
}

}  // namespace
}  // namespace poyorin
