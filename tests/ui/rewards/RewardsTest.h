#pragma once

#include "core/data/dataManager.h"
#include "core/gameManager.h"
#include "support/GameTest.h"

namespace poyorin {

/// The real game, with ways to get to its rewards quickly.
class RewardsTest : public support::GameTest {
protected:
    static dataManager& data() { return *dataManager::instance; }
    static bool isTimeStopped() { return gameManager::instance->isStopTime; }
    static void reach(levelDataGoal goal) { data().checkLevelUp(goal, 1000, true); }

    static void reachAllGoals() {
        const GoalMap goals = saved().levelGoalCount;
        for (const auto& [goal, count] : goals) reach(goal);
    }

    /// Starts after the tutorial, at the beginning of a level.
    void startAtLevel(int level) {
        startWith([level](saveData& save) {
            save.nowLevel = level - 1;
            save.levelGoalCount.clear();
            save.levelAryIndex.clear();
        });
        step(2);
    }

    /// The object is there and nothing covers it.
    static bool isWithinReach(const std::string& path) {
        return isShown(path) && tapPoint(shown(path));
    }

    void waitFor(const std::string& path, double timeout = 15) {
        if (waitUntil([&path] { return isWithinReach(path); }, timeout)) return;
        throw std::runtime_error("Never saw " + path);
    }

    void tapWhenReady(const std::string& path) {
        waitFor(path);
        wait(0.4);
        tap(path);
    }

    void openPanel(const std::string& button) {
        if (!isWithinReach(button)) tap("hud/menu");
        tapWhenReady(button);
        wait(0.3);
    }

    void pageToTheEnd() {
        waitFor("viewer/next");
        while (isShown("viewer/next")) tap("viewer/next");
    }
};

}  // namespace poyorin
