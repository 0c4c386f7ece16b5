/*
 * Presses the back key on pop-ups, on panels and on random piles of screens, and checks that the
 * game neither quits nor stays frozen. The random test taps points from tapPoints(), then unwinds
 * the pile with leaveTopScreen() until the HUD menu is within reach.
 */
#include <random>

#include "engine/widgets/Button.h"
#include "ui/rewards/RewardsTest.h"

namespace poyorin {
namespace {

class BackKey : public RewardsTest {
protected:
    /// The buttons that a player could tap now.
    static std::vector<Vec2> tapPoints() {
        std::vector<Vec2> points;
        for (const auto& button : app().world().sceneRoot().getAllBelow<Button>()) {
            if (!button->isLive() || !button->interactable) continue;
            if (const auto point = tapPoint(button->object())) points.push_back(*point);
        }
        return points;
    }

    /// Leaves whatever is on top, by its own button where the back key does not apply.
    void leaveTopScreen() {
        // The first button within reach is tapped and ends the call, so one call leaves one screen
        // at most. As dialog/no comes before dialog/yes, a question is declined, while a message
        // that offers yes alone still gets its answer.
        for (const char* way : {"alert/ok", "shareSheet/cancel", "adCard/close", "dialog/no",
                                "dialog/yes", "balloon/close", "placing/cancel"}) {
            if (isWithinReach(way)) return tap(way);
        }
        back();
    }
};

TEST_F(BackKey, ClosesAPopUpBeforeItsPanel) {
    startAtLevel(1);
    openPanel("storeBtn");
    tapWhenReady("shop/toy0");
    waitFor("popUp/buy");

    back();
    EXPECT_FALSE(isShown("popUp/buy"));
    EXPECT_TRUE(isShown("shop"));
    back();
    EXPECT_FALSE(isShown("shop") || app().isQuitting());
}

TEST_F(BackKey, ClosesTheLevelUpPopUpOnlyOnceItHasBeenSeen) {
    startAtLevel(1);
    reachAllGoals();
    waitFor("levelUp/backdrop");
    // This press comes before the close button is within reach and must not dismiss the pop-up;
    // the later one does.
    back();
    waitFor("levelUp/close");
    back();
    EXPECT_FALSE(isShown("levelUp/backdrop") || isTimeStopped() || app().isQuitting());
}

TEST_F(BackKey, LeadsBackToARunningFieldFromAnyPileOfScreens) {
    startAtLevel(1);
    saved().money = gameManager::instance->money = 5000;
    // The fixed seed gives the same rolls in each run, so a failing round can be repeated.
    std::mt19937 dice(7);
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        for (int move = 0; move < 14; ++move) {
            // Of ten values, 0 presses back, 1 reaches a random goal and 2 to 9 tap a random
            // button.
            const auto roll = dice() % 10;
            const auto points = tapPoints();
            const GoalMap& goals = saved().levelGoalCount;
            if (roll == 0) {
                back();
            } else if (roll == 1) {
                reach(goals.nth(dice() % goals.size())->first);
            } else if (!points.empty()) {
                tapAt(points[dice() % points.size()]);
            }
            wait(0.2 * double(dice() % 4));
        }

        wait(0.5);
        for (int tries = 0; tries < 60 && !isWithinReach("hud/menu"); ++tries) {
            leaveTopScreen();
            wait(0.3);
        }
        ASSERT_TRUE(isWithinReach("hud/menu"));
        ASSERT_FALSE(isTimeStopped());
    }
}

}  // namespace
}  // namespace poyorin
