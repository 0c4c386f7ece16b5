/*
 * Follows food from a filled plate to the pay for the meals. A filled plate holds two portions, a
 * guest claims one on the way to a seat, and the meal is paid into the coin box when it ends.
 * Portions left, meals under way and empty plates are therefore separate states. Tests set them up
 * through the save or by tapping, then wait for the result in saved money.
 */
#include "field/FieldTest.h"

namespace poyorin {
namespace {

using TablesTest = FieldTest;

TEST_F(TablesTest, ATappedPlateFeedsTwoAndIsEmptyAfterTheLastMeal) {
    open();
    tap("table0/plate");
    ASSERT_TRUE(waitUntil([] { return seat(0, 1).isMoveFinish; }));
    EXPECT_LT(distance(seat(0, 1).chara->object().position(), seat(0, 1).object().position()), 0.2);
    // Both portions are spoken for, but the plate is not empty yet.
    tap("table0/plate");
    // No unclaimed portion is left, yet the second tap adds none and plays no sound, because the
    // meals are still going on.
    EXPECT_EQ(plate(0).getEatCount(), 0);
    EXPECT_EQ(host.audio.timesPlayed("table"), 1);

    ASSERT_TRUE(waitUntil([] { return plate(0).isShownEmpty(); }, field().EatTime() + 1.1));
    EXPECT_TRUE(waitUntil([] { return saved().money == 2 * plate(0).Money(); }));
    EXPECT_EQ(field().nowCharaCount, 11);
    EXPECT_EQ(game().money, 0);
}

TEST_F(TablesTest, PlatesTappedTogetherAreServedFromTheLeft) {
    open([](saveData& save) { save.tableCount = 3; });
    for (const char* path : {"table1/plate", "table2/plate", "table0/plate"}) tap(path);
    std::vector<std::size_t> order;
    // The condition serves as a probe on each check and notes a table when its first guest is
    // assigned. Its result can be ignored, since a missing table fails the comparison below.
    waitUntil([&order] {
        for (std::size_t i = 0; i < 3; ++i) {
            if (seat(i, 0).hasChara() && std::ranges::count(order, i) == 0) order.push_back(i);
        }
        return order.size() == 3;
    });
    EXPECT_THAT(order, ::testing::ElementsAre(2, 0, 1));
}

TEST_F(TablesTest, ATableTellsItsRareGuestsAndPaysMealsInALump) {
    open([](saveData& save) {
        save.beforeHasFoodCount = 2;
        save.hasCharaField = {{acorn, 1}, {0, 3}};
    });
    ASSERT_TRUE(waitUntil([] { return seat(0, 0).hasChara() && seat(0, 1).hasChara(); }));
    // Three guests of kind 0 are about as well, but that kind is left out of the answer.
    EXPECT_EQ(field().getHasCharaID(), std::vector{acorn});

    // Called as soon as both seats are taken, before a meal has been paid, so the box holds just
    // these three.
    tables().table[0]->loadEatAddCoin(3);
    EXPECT_EQ(box().totalPrice(), 3 * plate(0).Money());
}

TEST_F(TablesTest, StoppedTimeHoldsWalksAndMeals) {
    open([](saveData& save) { save.beforeHasFoodCount = 2; });
    // Waiting for either seat, not both, lets the stop catch one guest at the table while the
    // other may still be walking.
    ASSERT_TRUE(waitUntil([] { return seat(0, 0).isMoveFinish || seat(0, 1).isMoveFinish; }));
    game().stopTime(true);
    const Vec2 first = seat(0, 0).chara->object().position();
    const Vec2 second = seat(0, 1).chara->object().position();
    wait(12);
    EXPECT_EQ(saved().money, 0);
    EXPECT_EQ(seat(0, 0).chara->object().position(), first);
    EXPECT_EQ(seat(0, 1).chara->object().position(), second);
    game().stopTime(false);
    EXPECT_TRUE(waitUntil([] { return saved().money == 2 * plate(0).Money(); }));
}

TEST_F(TablesTest, ANewFoodEndsMealsAtItsOwnPayAndKeepsTheCountOfEmptyPlates) {
    open([](saveData& save) {
        save.tableCount = 2;
        save.beforeHasFoodCount = 2;
    });
    ASSERT_TRUE(waitUntil([] { return seat(0, 0).isMoveFinish && seat(0, 1).isMoveFinish; }));
    // Both portions go to the first plate, so the second is empty from the start. When the change
    // of food empties the first too, the count must reach exactly 2.
    EXPECT_EQ(tables().nowEmptyFood(), 1);
    tables().setFood(3);
    wait(1.1);
    EXPECT_EQ(saved().money, 2 * dataManager::instance->foodState->row(3).money);
    EXPECT_EQ(tables().nowEmptyFood(), 2);
}

TEST_F(TablesTest, AnOddPortionSurvivesARestartAndFeedsOne) {
    open([](saveData& save) {
        save.tableCount = 3;
        save.beforeHasFoodCount = 3;
    });
    restart();
    step();
    // Three portions are dealt from the first plate on as 2, 1 and 0.
    EXPECT_EQ(plate(0).getEatCount(), 2);
    EXPECT_EQ(plate(1).getEatCount(), 1);
    EXPECT_FALSE(isShown("table3"));
    EXPECT_TRUE(waitUntil([] { return tables().nowEmptyFood() == 3; }, 60));
    EXPECT_EQ(saved().money, 3 * plate(0).Money());
}

TEST_F(TablesTest, TablesSpotsAndCharactersThatTheGameLacksArePassedOver) {
    open([](saveData& save) {
        save.tableCount = 9;
        save.beforeHasFoodCount = 99;
        save.hasCharaField[77] = 2;
        giveToy(save, 40, drum);
        giveToy(save, 1, cushion);
        save.hasItemPos[2] = 99;
    });
    away(600);
    step();
    // Six tables with two portions each give 12 meals, however much the save claims. The cushion
    // on spot 1 also pays 12 times, while the drum on spot 40 and the unknown toy 99 add nothing.
    EXPECT_EQ(saved().money, 12 * (plate(0).Money() + toyPay(cushion)));
}

}  // namespace
}  // namespace poyorin
