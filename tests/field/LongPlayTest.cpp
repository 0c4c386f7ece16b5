/*
 * Plays the fully furnished field for a simulated hour with random meddling and checks the game's
 * invariants after every frame. Each second, meddle acts first and playSecond then runs the
 * frames. A second test breaks three invariants on purpose to see that each is reported.
 */
#include <random>

#include "field/FieldTest.h"
#include "support/FieldInvariants.h"

namespace poyorin {
namespace {

class LongPlayTest : public FieldTest {
protected:
    // The fixed seed and a plain remainder, instead of a library distribution, give the same rolls
    // with every standard library.
    int roll(int sides) { return int(dice_() % unsigned(sides)); }

    /// Does what a restless player might in one second.
    void meddle() {
        plate(std::size_t(roll(6))).clcikFood(2);
        if (roll(3) == 0 && !field().isCharaMax()) field().outSideSpownChara();
        // Rolled anew every second, so a stop seldom lasts longer than one.
        game().stopTime(roll(15) == 0);
        if (roll(20) == 0) box().object().get<TapHandler>()->onTap();
        if (roll(200) == 0) tables().setFood(roll(5));
        if (roll(60) == 0) {
            field_itemPosition& place = spot(std::size_t(roll(5)));
            // Read before the reset, which empties the spot.
            const int toy = place.itemID();
            place.resetItemAndAllChara();
            place.setItem(toy);
            saved().itemSituation[toy] = itemSituation::SET;
        }
        // The choices include no time at all and a clock set back by 100 seconds.
        if (roll(70) == 0) away(std::array{0, 3, 7, 9, 20, 700, -100}[std::size_t(roll(7))]);
        if (roll(600) == 0) restart(roll(100));
    }

    void playSecond() {
        for (int frame = 0; frame < 20; ++frame) {
            host.clock.advance(0.05);
            app().step(0.05);
            // This ends only playSecond, so the hour's loop wraps the call to stop at the first
            // broken frame.
            ASSERT_THAT(support::brokenInvariants(), ::testing::IsEmpty());
        }
    }

private:
    std::mt19937 dice_{7};
};

TEST_F(LongPlayTest, AnHourOfPausesAndTimeStopsBreaksNothingAndNeverStalls) {
    open(furnishFully);
    for (int minute = 0; minute < 60; minute += 2) {
        const int before = saved().money;
        for (int second = 0; second < 120; ++second) {
            meddle();
            ASSERT_NO_FATAL_FAILURE(playSecond()) << "in minute " << minute;
        }
        ASSERT_GT(saved().money, before) << "in minute " << minute;
    }

    // Left alone, every plate gets eaten up and every toy falls quiet.
    game().stopTime(false);
    for (int second = 0; second < 240; ++second) playSecond();
    EXPECT_EQ(tables().nowEmptyFood(), 6);
    EXPECT_EQ(int(shownCharas().size()), field().nowCharaCount);
    for (const auto& each : toys().positions) EXPECT_EQ(each->hasAndWaitCharaCount(), 0);
}

TEST_F(LongPlayTest, ThePlayerReportsEachBrokenInvariantOnce) {
    open();
    ++field().nowCharaCount;
    ++game().money;
    seat(0, 0).beforeObj->chara->destroyChara();
    step(3);
    // Three faults over three frames give 3 errors, not 9.
    EXPECT_EQ(host.log.takeErrors("Broken invariant"), 3);
}

}  // namespace
}  // namespace poyorin
