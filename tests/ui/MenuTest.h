#pragma once

#include "core/data/dataManager.h"
#include "core/gameManager.h"
#include "support/GameTest.h"
#include "ui/menu/NewBadge.h"

namespace poyorin {

/// The real field, past the tutorial, with the menu bar folded out.
class MenuTest : public support::GameTest {
protected:
    static saveData& save() { return dataManager::instance->saveObj; }
    static int coins() { return gameManager::instance->money; }
    static std::size_t badgesOn(std::string_view path) {
        return shown(path).childrenTagged(newBadgeTag).size();
    }

    /// No goal can interrupt the test unless `prepare` sets one up.
    void begin(int money, const std::function<void()>& prepare = nullptr) {
        start("fieldSean");
        save().hasTutorial = false;
        save().finishFirstStory = true;
        save().money = money;
        save().nowLevel = dataManager::instance->levelState->param.back().level;
        save().levelGoalCount.clear();
        if (prepare) prepare();
        restart();
        step(2);
        press("menu");
    }

    /// Taps, and lets what opens settle.
    void press(std::string_view path) {
        tap(path);
        wait(0.3);
    }

    static void unlock(contentsType kind, std::initializer_list<int> ids) {
        for (const int id : ids) dataManager::instance->addItemData(kind, id);
    }
};

}  // namespace poyorin
