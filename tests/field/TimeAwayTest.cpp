/*
 * Checks what the game pays for time spent away from it. The first test feeds plain numbers to
 * TimeAway and compares its outcome; the others run a whole field, from a save prepared in open(),
 * through an absence made by away() or restart(), to the counters, plates and saved money.
 * Expected sums are built from plate(0).Money() and toyPay(), so a change of prices leaves the
 * tests standing.
 */
#include <climits>

#include "field/FieldTest.h"
#include "field/TimeAway.h"

namespace poyorin {
namespace {

TEST(TimeAwayOutcome, CountsArrivalsMealsAndPlays) {
    struct Case {
        int seconds, characters, portions;
        TimeAway::Outcome expected;
    };
    // Zero and negative times give an empty outcome, even INT_MIN. After 600 s the field settles
    // at 12 characters, the last constructor argument: 0 gain 12 and, with portions to eat, 40
    // lose 28. Without portions the 40 stay. Meals end with the portions: 5 portions give 5 meals,
    // however long the time.
    const Case cases[]{
        {0, 3, 4, {}},
        {-5000, 3, 4, {}},
        {INT_MIN, 0, 4, {}},
        {15, 3, 4, {}},
        {30, 2, 1, {.removed = 1, .meals = 1, .plays = 1}},
        {50, 3, 4, {.removed = 2, .meals = 2, .plays = 1}},
        {600, 0, 0, {.added = 12}},
        {600, 0, 5, {.added = 12, .meals = 5, .plays = 5}},
        {600, 40, 0, {}},
        {600, 40, 2, {.removed = 28, .meals = 2, .plays = 2}},
        {INT_MAX, 3, 12, {.added = 9, .meals = 12, .plays = 12}},
    };
    for (const auto& [seconds, characters, portions, expected] : cases) {
        const TimeAway away{seconds, characters, portions, true, 20, 10, 60, 30, 12};
        EXPECT_EQ(away.outcome(), expected) << seconds << " s, " << characters << ", " << portions;
    }
    // These are the numbers of the 50 s row, which has one play; a false fourth argument takes it
    // away.
    EXPECT_EQ((TimeAway{50, 3, 4, false, 20, 10, 60, 30, 12}.outcome().plays), 0);
}

using TimeAwayTest = FieldTest;

TEST_F(TimeAwayTest, APauseAndARestartEachPayTheCountedMealsAndPlaysOnce) {
    for (const bool restarts : {false, true}) {
        open([](saveData& save) {
            save.tableCount = 4;
            save.beforeHasFoodCount = 7;
            // Toys 0, 1 and 2 go to spots 2, 1 and 0, so a mix-up of toy and spot number shows in
            // the check on spot 2.
            for (int toy = 0; toy < 3; ++toy) giveToy(save, 2 - toy, toy);
        });
        restarts ? restart(600) : away(600);
        wait(3);

        EXPECT_EQ(field().CTP_eatFoodCount, 7);
        EXPECT_EQ(field().CTP_playItemCount, 7);
        EXPECT_EQ(box().totalPrice(), 7 * plate(0).Money());
        EXPECT_EQ(spot(2).coinBoxBalloon->totalPrice(), 3 * toyPay(0));
        // Seven plays over three toys split as 3 + 2 + 2, with the odd one at toy 0. The saved
        // money already holds what still lies in the coin boxes.
        EXPECT_EQ(saved().money,
                  7 * plate(0).Money() + 3 * toyPay(0) + 2 * toyPay(1) + 2 * toyPay(2));
        EXPECT_EQ(tables().nowEmptyFood(), 4);
        EXPECT_EQ(field().nowCharaCount, field().maxAutoCharaCount);
        kill();
    }
}

TEST_F(TimeAwayTest, PortionsThatAShortAbsenceLeavesAreStillServed) {
    open([](saveData& save) {
        save.tableCount = 2;
        save.beforeHasFoodCount = 4;
    });
    restart(7);
    step();
    EXPECT_EQ(field().nowCharaCount, 12);
    EXPECT_TRUE(waitUntil([] { return tables().nowEmptyFood() == 2; }, 60));
    EXPECT_EQ(saved().money, 4 * plate(0).Money());
}

TEST_F(TimeAwayTest, MealsInProgressArePaidBesidesThePortionsLeft) {
    open([](saveData& save) {
        save.tableCount = 2;
        save.beforeHasFoodCount = 4;
    });
    ASSERT_TRUE(waitUntil([] { return plate(0).getEatCount() == 0; }));
    away(600);
    EXPECT_EQ(field().CTP_eatFoodCount, 2);
    // Two meals are counted for the portions left and two more were under way, which makes the
    // four that are paid.
    EXPECT_EQ(saved().money, 4 * plate(0).Money());
    EXPECT_EQ(tables().nowEmptyFood(), 2);
}

TEST_F(TimeAwayTest, AMealUnderWayTakesNoSecondPortionFromThePlate) {
    open([](saveData& save) {
        save.tableCount = 1;
        save.beforeHasFoodCount = 0;
        save.hasCharaField[0] = 1;
    });
    plate(0).clcikFood(2);
    ASSERT_TRUE(waitUntil([] { return seat(0, 0).isMoveFinish; }, 60));
    ASSERT_EQ(plate(0).getEatCount(), 1);
    away(600);
    // The portion left on the plate is the one meal counted; the meal under way is paid besides.
    EXPECT_EQ(field().CTP_eatFoodCount, 1);
    EXPECT_EQ(saved().money, 2 * plate(0).Money());
    EXPECT_EQ(tables().nowEmptyFood(), 1);
}

TEST_F(TimeAwayTest, ACrashSoonAfterAStartLosesNoneOfThePayForTheTimeAway) {
    // Offline, so that the present timer keeps what it gathers. A cool-down is written every
    // second.
    host.device.online = false;
    const struct { bool restarts, coolsDown; } cases[]{{true, false}, {true, true}, {false, true}};
    for (const auto [restarts, coolsDown] : cases) {
        open([](saveData& save) {
            save.tableCount = 2;
            save.beforeHasFoodCount = 4;
        });
        if (coolsDown) game().flyerCountDown(gameManager::fullDuration);
        restarts ? restart(7200) : away(7200);
        wait(3);
        const int money = saved().money, gathered = saved().presentTime;
        // Makes sure that the full pay was there before the kill; otherwise the comparison after
        // the new start could pass with nothing earned.
        ASSERT_EQ(money, 4 * plate(0).Money());
        kill();

        start("fieldSean");
        wait(3);
        EXPECT_EQ(saved().money, money) << restarts << coolsDown;
        EXPECT_EQ(saved().presentTime, gathered) << restarts << coolsDown;
        kill();
    }
}

TEST_F(TimeAwayTest, APauseBeforeTheFirstFramePaysTheTimeAwayOnce) {
    open([](saveData& save) { giveToy(save, 0, cushion); });
    plate(0).clcikFood(2);
    restart(600);
    away(600);
    step();
    // Two portions allow two meals and two plays; a second payout for the pause would add to this.
    EXPECT_EQ(saved().money, 2 * (plate(0).Money() + toyPay(cushion)));
}

TEST_F(TimeAwayTest, RemovalFreesSeatsAndSparesThoseWhoHaveEaten) {
    open([](saveData& save) {
        save.tableCount = 6;
        save.beforeHasFoodCount = 12;
        save.hasCharaField[0] = 30;
        giveToy(save, 0, cushion);
    });
    ASSERT_TRUE(waitUntil(
        [] { return spot(0).hasChara() && seat(0, 0).hasChara() && seat(0, 1).hasChara(); }, 60));
    // With no room for anybody, the removal reaches past the queue to the seats.
    field().maxAutoCharaCount = 0;
    away(7);
    step();
    // Whoever has eaten is outside nowCharaCount, so the count is zero while the cushion stays
    // occupied.
    EXPECT_EQ(field().nowCharaCount, 0);
    EXPECT_TRUE(spot(0).hasChara());
    EXPECT_TRUE(waitUntil([] { return tables().nowEmptyFood() == 6; }, 180));
}

}  // namespace
}  // namespace poyorin
