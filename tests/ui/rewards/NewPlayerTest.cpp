/*
 * Plays from the first comic until a guest of level two has been won, then restarts and compares
 * the save with a copy. The stages build on each other: chores bring in the money, the money buys
 * the cushion, and placing it ends the tutorial and meets the third goal.
 */
#include "ui/rewards/RewardsTest.h"

namespace poyorin {
namespace {

// This id is also the item's row in itemState and the number in shop/toy0.
constexpr int cushion = 0;
constexpr int sleepyhead = 1;

/// Acts by taps alone, and only reads the save.
class NewPlayer : public RewardsTest {
protected:
    /// Serves, collects and rings the bell until the condition holds.
    void keepHouseUntil(const std::function<bool()>& isDone) {
        for (int round = 0; round < 200; ++round) {
            for (const char* chore : {"table0/plate", "coinBox", "callBtn", "callBtn"}) {
                // The condition is asked before each chore, so no tap follows once it holds. After
                // 200 rounds the helper throws, which keeps a stuck game from running forever.
                if (isDone()) return;
                if (isWithinReach(chore)) tap(chore);
            }
            wait(1);
        }
        throw std::runtime_error("Keeping house led nowhere");
    }
};

TEST_F(NewPlayer, PlaysFromTheFirstComicThroughLevelOneAndKeepsEverything) {
    start();
    pageToTheEnd();
    tapWhenReady("viewer/close");
    for (int page = 0; page < 5; ++page) tapWhenReady("tutorial/next");
    ASSERT_FALSE(isShown("tutorial/pages") || isTimeStopped());

    keepHouseUntil([] { return saved().hasItem.contains(cushion); });
    EXPECT_EQ(saved().levelGoalCount.at(levelDataGoal::food), 2);
    keepHouseUntil([] { return gameManager::instance->money >= data().itemState->row(0).price; });

    waitFor("hud/menu");
    openPanel("storeBtn");
    tapWhenReady("shop/toy0");
    tapWhenReady("popUp/buy");
    // The second tap on the same button goes on to placing the cushion.
    tapWhenReady("popUp/buy");
    tapWhenReady("spot0/marker");
    EXPECT_FALSE(saved().hasTutorial);
    waitFor("level1/goal3/cleared");

    // nowLevel counts finished levels, so 1 means that level one is done.
    keepHouseUntil([] { return saved().nowLevel == 1; });
    tapWhenReady("levelUp/read");
    pageToTheEnd();
    tapWhenReady("viewer/close");
    EXPECT_FALSE(isTimeStopped());
    keepHouseUntil([] { return saved().hasChara.contains(sleepyhead); });

    // A copy by value, which the restart cannot change.
    const saveData before = saved();
    restart();
    waitFor("hud/menu");
    EXPECT_FALSE(isShown("viewer") || isShown("tutorial") || isTimeStopped());
    EXPECT_EQ(saved().nowLevel, 1);
    EXPECT_EQ(saved().money, before.money);
    EXPECT_EQ(saved().hasChara, before.hasChara);
    EXPECT_EQ(saved().hasItemPos, (IdMap<int>{{0, cushion}}));
    EXPECT_EQ(saved().hasStory, (OwnedMap{{0, false}, {1, false}}));
    EXPECT_EQ(saved().levelGoalCount, before.levelGoalCount);
}

}  // namespace
}  // namespace poyorin
