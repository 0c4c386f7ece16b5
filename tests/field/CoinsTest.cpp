/*
 * Follows pay from a price, through coins in a box, to the player's balance. The saved balance
 * takes the pay at once, while the shown one waits until tapped coins have flown. Both must end
 * equal and stop at INT_MAX.
 */
#include <climits>

#include "field/FieldTest.h"

namespace poyorin {
namespace {

using CoinsTest = FieldTest;
using Counts = field_coinBox::CoinCounts;

TEST(CoinSplit, UsesTheFewestCoinsAndNoneForARemainder) {
    // The counts stand for 500, 100, 50 and 10: 2000 + 300 + 50 + 30 = 2380.
    EXPECT_EQ(field_coinBox::combertPriceToCoin(2380), (Counts{4, 3, 1, 3}));
    EXPECT_EQ(field_coinBox::combertPriceToCoin(667), (Counts{1, 1, 1, 1}));
    EXPECT_EQ(field_coinBox::combertPriceToCoin(9), Counts{});
    EXPECT_EQ(field_coinBox::combertPriceToCoin(-500), Counts{});
}

TEST_F(CoinsTest, CoinsAreSavedAtOnceAndShownAfterATap) {
    open();
    box().setAndShowCoins(660);
    box().setAndShowCoins(15);
    wait(2);
    EXPECT_EQ(saved().money, 675);
    // 660 gives four coins and 15 gives one; the 5 left over has no coin but is still paid.
    ASSERT_EQ(findAllWithTag("coin").size(), 5);
    for (const auto& coin : findAllWithTag("coin")) EXPECT_NEAR(coin->position().y, -4.9, 0.1);

    tap("coinBox");
    tap("coinBox");
    EXPECT_EQ(game().money, 0);
    wait(1);
    EXPECT_EQ(game().money, 675);
    EXPECT_EQ(saved().money, 675);
    EXPECT_TRUE(findAllWithTag("coin").empty());
    EXPECT_EQ(host.audio.timesPlayed("throw"), 1);
}

TEST_F(CoinsTest, AFortuneMakesOnlyAHandfulOfCoinsAndStopsAtTheLargestInt) {
    open();
    // Either source alone brings 1.5 billion, which fits an int; together they pass INT_MAX.
    for (int i = 0; i < 300; ++i) {
        box().setAndShowCoins(5'000'000);
        spot(0).showPrice(5'000'000);
    }
    EXPECT_EQ(saved().money, INT_MAX);
    EXPECT_EQ(findAllWithTag("coin").size(), box().capacity + spot(0).coinBoxBalloon->capacity);

    wait(1);
    tap("spot0/bubble");
    tap("coinBox");
    // These drop while the others fly, so the pool grows and is trimmed again.
    saved().money -= 5000;
    game().money -= 5000;
    box().setAndShowCoins(5000);
    wait(3);
    tap("coinBox");
    wait(1);
    EXPECT_EQ(game().money, INT_MAX);
    EXPECT_FALSE(isShown("spot0/bubble"));
    EXPECT_TRUE(findAllWithTag("coin").empty());
}

TEST_F(CoinsTest, ARewardLeavesRoomForTheCoinsInTheBox) {
    open([](saveData& save) { save.money = INT_MAX - 100; });
    box().setAndShowCoins(60);
    // The saved balance is 40 below INT_MAX, so 40 of the 500 is added to both. The shown one then
    // lacks just the 60 in the box.
    game().addAndShowMoney(500, false);
    game().addAndShowMoney(-1000, false);
    tap("coinBox");
    wait(1);
    EXPECT_EQ(game().money, INT_MAX - 1000);
    EXPECT_EQ(saved().money, INT_MAX - 1000);
}

}  // namespace
}  // namespace poyorin
