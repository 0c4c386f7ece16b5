/*
 * Checks the two showroom scenes: toys that stop and restart at a tap, and tables shown without
 * touching the player's save.
 */
#include "engine/graphics/SpriteRenderer.h"
#include "support/GameTest.h"

namespace poyorin {
namespace {

using namespace engine;
using ::testing::StartsWith;

using ShowroomTest = support::GameTest;

TEST_F(ShowroomTest, ATapStopsAToysPlayAndStartsItAgain) {
    const auto frame = [] { return shown("stand48/toy").get<SpriteRenderer>()->sprite->name(); };
    start("fieldSean_reaCharaPlay");
    wait(0.5);
    EXPECT_THAT(frame(), StartsWith("30_04_"));
    // The still picture must appear at once, while a restarted play gets half a second to show its
    // frames.
    tap("stand48");
    EXPECT_EQ(frame(), "allItem_20");
    tap("stand48");
    wait(0.5);
    EXPECT_THAT(frame(), StartsWith("30_04_"));
}

TEST_F(ShowroomTest, ShowsEveryTableAndLeavesThePlayersSaveAlone) {
    writeSave([](saveData& save) { save.money = 42; });
    start("fieldSean_reaCharaEat");
    wait(1);
    EXPECT_TRUE(isShown("table5/plate"));
    quit();

    // Back on the field, the save must hold its own single table, not the six that the showroom
    // displayed.
    start("fieldSean");
    EXPECT_EQ(saved().money, 42);
    EXPECT_EQ(saved().hasChara.size(), 1);
    EXPECT_EQ(saved().tableCount, 1);
}

}  // namespace
}  // namespace poyorin
