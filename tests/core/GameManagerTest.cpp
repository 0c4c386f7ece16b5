/*
 * Tests the coins, the stopping of game time and the countdowns of flyers, cool-down and presents,
 * and how they cope with time away, crashes and a changed clock. A test starts the game with
 * prepared records, calls gameManager or lets time pass, and reads the live records through
 * saved() and savedClocks(). wait runs the game on, away leaves it and returns later, and kill
 * ends it without the save that leaving makes. Several waits end between two ticks, so that a
 * count is read while it is steady.
 */
#include <climits>

#include "core/data/dataManager.h"
#include "core/gameManager.h"
#include "core/save/SaveStore.h"
#include "core/save/TimeStamp.h"
#include "support/GameTest.h"

namespace poyorin {
namespace {

using ::testing::ElementsAre;

class GameManagerTest : public support::GameTest {
protected:
    static gameManager& game() { return *gameManager::instance; }

    std::string secondsAgo(std::int64_t seconds) {
        // A negative number gives a stamp in the future, as if the clock had been set back since.
        return toTimeStamp(host.clock.unixMillis() - seconds * 1000);
    }

    /// A level that asks for flyers and never ends.
    static void countFlyers() {
        // The progress has to match the table: indexes 0 and 1 are the positions of the two rows
        // in param, so both must change together. The goal of 99 is far above what a test here
        // counts.
        auto levels = std::make_shared<status_level>();
        levels->param = {{1, levelDataGoal::flyer, 99}, {1, levelDataGoal::complete}};
        dataManager::instance->levelState = levels;
        saved().levelGoalCount = {{levelDataGoal::flyer, 0}};
        saved().levelAryIndex = {{levelDataGoal::flyer, 0}, {levelDataGoal::complete, 1}};
    }

    static int flyersCounted() { return saved().levelGoalCount.at(levelDataGoal::flyer); }
};

TEST_F(GameManagerTest, CoinsAreShownChargedAndCapped) {
    startWith([](saveData& save) { save.money = 1000; });
    // With false the call charges the save itself, and with true the save already has the amount:
    // 1000 - 300 + 1500 gives 2200, where adding twice would give 3700.
    game().addAndShowMoney(-300, false);
    wait(0.2);
    EXPECT_EQ(textOf("counterMoney"), "-300");
    EXPECT_EQ(host.audio.timesPlayed("add_money"), 0);

    // Earned on the field, so the save has it before it is shown.
    saved().money += 1500;
    game().addAndShowMoney(1500, true);
    wait(0.2);
    EXPECT_EQ(textOf("counterMoney"), "+1,500");
    EXPECT_EQ(host.audio.timesPlayed("add_money"), 1);
    EXPECT_EQ(saved().money, 2200);
    EXPECT_EQ(game().money, 2200);

    // 2200 + INT_MAX does not fit in an int, so the sum has to stop at INT_MAX.
    game().addAndShowMoneyLoad(INT_MAX);
    EXPECT_EQ(saved().money, INT_MAX);
    EXPECT_EQ(game().money, INT_MAX);
}

TEST_F(GameManagerTest, OnlyAChangeOfGameTimeIsAnnounced) {
    startWith();
    std::vector<bool> heard;
    game().stopTimeEvent.add(&game(), [&](bool stopped) { heard.push_back(stopped); });
    // Game time is running at first, so the first false and the second true change nothing, and
    // four calls bring two announcements.
    for (const bool stopped : {false, true, true, false}) game().stopTime(stopped);
    EXPECT_THAT(heard, ElementsAre(true, false));
    // The listener refers to the local vector, so it is removed before that vector goes out of
    // scope.
    game().stopTimeEvent.remove(&game());
}

TEST_F(GameManagerTest, TheCoolDownLosesTheTimeAway) {
    // Time away is taken off the cool-down of 100, so 30 leaves 70, and a clock set back by 50
    // adds up to 150. The result stays within 0 and 600. An unreadable stamp counts as no time
    // away, and 1LL << 33 seconds, too many for an int, are cut to its limits.
    const struct {
        std::optional<std::int64_t> away;
        int secondsAway;
        int coolDown;
    } cases[] = {{30, 30, 70},
                 {100, 100, 0},
                 {-50, -50, 150},
                 {std::nullopt, 0, 100},
                 {1LL << 33, INT_MAX, 0},
                 {-86400, -86400, 600},
                 {-(1LL << 33), INT_MIN, 600}};
    for (const auto& each : cases) {
        startWith(nullptr, {each.away ? secondsAgo(*each.away) : "garbage", 100});
        EXPECT_EQ(game().closeToOpenSeconds, each.secondsAway);
        EXPECT_EQ(savedClocks().freeFlayerTime, each.coolDown);
        EXPECT_EQ(savedClocks().closeAppTime, "");
        step(5);
        kill();
    }

    startWith(nullptr, {"", 100});
    // Whole seconds count: 40.5 takes away 40.
    away(40.5);
    EXPECT_EQ(savedClocks().freeFlayerTime, 60);
}

TEST_F(GameManagerTest, AFlyerCountsPastZeroAndIsReportedAtItsEnd) {
    startWith([](saveData& save) { save.roomAddFlyerTime = 1; });
    countFlyers();
    game().freeFlyerAutoClickTime = 1;
    game().addCharaCountDown(flyerType::free, gameManager::fullDuration);
    // The flyer must go on counting while game time is stopped. The half second after this puts
    // the readings midway between ticks.
    game().stopTime(true);
    wait(0.5);
    for (const int expected : {2, 1, 0, -1, -2}) {
        EXPECT_EQ(savedClocks().freeAddCharaTime, expected);
        EXPECT_EQ(flyersCounted(), 0);
        wait(1);
    }
    EXPECT_EQ(savedClocks().freeAddCharaTime, 0);
    EXPECT_EQ(flyersCounted(), 1);
}

TEST_F(GameManagerTest, ANewFlyerReportsOneThatHasRunOutButNotOneThatItCutsShort) {
    startWith();
    countFlyers();
    game().addCharaCountDown(flyerType::free, 30);
    // The second flyer cuts the first short with time left, so nothing is counted.
    game().addCharaCountDown(flyerType::buy, 1);
    EXPECT_EQ(savedClocks().freeAddCharaTime, 0);
    EXPECT_EQ(flyersCounted(), 0);

    wait(2.5);
    // As the call button does on seeing -1.
    savedClocks().buyAddCharaTime = 0;
    game().addCharaCountDown(flyerType::free, 30);
    // The ticket flyer had run out, so it is counted now even though its clock was set to 0 by
    // hand. The later check shows that its own ending does not count it again.
    EXPECT_EQ(flyersCounted(), 1);
    wait(4);
    EXPECT_EQ(flyersCounted(), 1);
}

TEST_F(GameManagerTest, LeavingWhileAFlyerRunsOutCountsItOnce) {
    startWith();
    countFlyers();
    game().addCharaCountDown(flyerType::free, 1);
    away(1);
    EXPECT_EQ(flyersCounted(), 0);

    wait(1.5);
    away(1);
    // Read from disk, because leaving must save the count together with the end of the flyer.
    // Otherwise a crash could lose it or count it twice.
    const saveData onDisk =
        SaveStore(host.files, host.clock, host.device.details).load<saveData>().record;
    EXPECT_EQ(onDisk.levelGoalCount.at(levelDataGoal::flyer), 1);
    wait(4);
    EXPECT_EQ(flyersCounted(), 1);
}

TEST_F(GameManagerTest, ACrashNeitherLosesNorRepeatsTheTimeAway) {
    // Until the save is written, a crash leaves the 600 seconds to be found again at the next
    // start. Once it is written they are used up, and the next start sees 0.
    for (const bool isPaySaved : {false, true}) {
        startWith();
        step(2);
        away(600);
        if (isPaySaved) dataManager::instance->save();
        kill();
        start("fieldSean");
        EXPECT_EQ(game().closeToOpenSeconds, isPaySaved ? 0 : 600);
        kill();
    }
}

TEST_F(GameManagerTest, ATicketFlyerSurvivesACrashAndLosesNoTimeAway) {
    startWith();
    game().addCharaCountDown(flyerType::buy, 50);
    wait(2.5);
    kill();
    host.clock.advance(600);
    start("fieldSean");
    // Two ticks in 2.5 seconds bring 50 down to 48, and neither 600 seconds after a crash nor 600
    // seconds away take off more.
    EXPECT_EQ(savedClocks().buyAddCharaTime, 48);
    away(600);
    wait(1.2);
    EXPECT_EQ(savedClocks().buyAddCharaTime, 47);
}

TEST_F(GameManagerTest, APresentWaitsForTheNetworkAndComesOneAtATime) {
    host.device.online = false;
    startWith([](saveData& save) { save.presentTime = 3700; });
    away(60.5);
    EXPECT_FALSE(findWithTag("present"));
    EXPECT_EQ(saved().presentTime, 3760);

    host.device.online = true;
    away(1);
    EXPECT_EQ(saved().presentTime, 0);
    // More than an hour passes with the first present still lying there, and no second one may
    // join it.
    away(4000);
    EXPECT_EQ(findAllWithTag("present").size(), 1);
}

TEST_F(GameManagerTest, AClockSetBackCostsThePresentTimerDownToNothing) {
    host.device.online = false;
    // A start counts the time away twice.
    const struct {
        // 100 seconds counted twice take 3000 down to 2800. A whole day would go far below zero,
        // so the timer stops at 0.
        std::int64_t away;
        int gathered;
    } cases[] = {{-100, 2800}, {-86400, 0}};
    for (const auto [away, gathered] : cases) {
        startWith([](saveData& save) { save.presentTime = 3000; }, {secondsAgo(away)});
        step();
        EXPECT_EQ(saved().presentTime, gathered) << away;
        kill();
    }
    startWith([](saveData& save) { save.presentTime = 3000; });
    app().setPaused(true);
    host.clock.shiftWallClock(-86400);
    app().setPaused(false);
    EXPECT_EQ(saved().presentTime, 0);
}

TEST_F(GameManagerTest, TheFirstGoalBringsTheFlyerButton) {
    startWith();
    step();
    dataManager::instance->checkLevelUp(levelDataGoal::item, 1, true);
    // The button comes about 2.5 seconds after the goal, between the readings at 2.4 and 2.6.
    // After a restart it is there without the delay.
    wait(2.4);
    EXPECT_FALSE(game().flyerBtn->isActiveSelf());
    wait(0.2);
    EXPECT_TRUE(game().flyerBtn->isActiveSelf());
    restart();
    EXPECT_TRUE(game().flyerBtn->isActiveSelf());
}

TEST(TimeFormat, ShowsTheHoursWhenThereAreAny) {
    // Hours are neither padded nor turned into days: 86683 is 24 hours, 4 minutes and 43 seconds.
    // Below zero the text stays at "00:00".
    const std::pair<int, std::string> cases[] = {
        {-1, "00:00"},       {0, "00:00"},       {59, "00:59"},
        {3599, "59:59"},     {3600, "1:00:00"},  {3725, "1:02:05"},
        {86683, "24:04:43"}, {INT_MIN, "00:00"}, {INT_MAX, "596523:14:07"}};
    for (const auto& [seconds, shown] : cases) {
        EXPECT_EQ(gameManager::secondToTimeFormat(seconds), shown) << seconds;
    }
}

}  // namespace
}  // namespace poyorin
