#pragma once

#include "core/data/dataManager.h"
#include "core/gameManager.h"
#include "support/GameTest.h"

namespace poyorin {

/// The real game, with ways to get to its rewards quickly.
class RewardsTest : public support::GameTest {
protected:
    static dataManager& data() { return *dataManager::instance; }
    static saveData& save() { return data().saveObj; }
    static bool isTimeStopped() { return gameManager::instance->isStopTime; }
    static void reach(levelDataGoal goal) { data().checkLevelUp(goal, 1000, true); }

    static void reachAllGoals() {
        const GoalMap goals = save().levelGoalCount;
        for (const auto& [goal, count] : goals) reach(goal);
    }

    /// Starts after the tutorial, at the beginning of a level.
    void startAtLevel(int level) {
        if (!isRunning()) start("fieldSean");
        save().hasTutorial = false;
        save().finishFirstStory = true;
        save().nowLevel = level - 1;
        save().levelGoalCount.clear();
        save().levelAryIndex.clear();
        restart();
        step(2);
    }

    /// Waits until the object is there and nothing covers it.
    void waitFor(const std::string& path, double timeout = 15) {
        const auto isWithinReach = [&path] { return isShown(path) && tapPoint(shown(path)); };
        if (!waitUntil(isWithinReach, timeout)) throw std::runtime_error("Never saw " + path);
    }

    void tapWhenReady(const std::string& path) {
        waitFor(path);
        wait(0.4);
        tap(path);
    }

    void openPanel(const std::string& button) {
        if (!isShown(button) || !tapPoint(shown(button))) tap("hud/menu");
        tapWhenReady(button);
        wait(0.3);
    }

    void pageToTheEnd() {
        waitFor("viewer/next");
        while (isShown("viewer/next")) tap("viewer/next");
    }
};

}  // namespace poyorin
