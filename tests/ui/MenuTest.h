#pragma once

#include "core/data/dataManager.h"
#include "core/gameManager.h"
#include "support/GameTest.h"
#include "ui/menu/NewBadge.h"

namespace poyorin {

/// The real field, past the tutorial, with the menu bar folded out.
class MenuTest : public support::GameTest {
protected:
    static int coins() { return gameManager::instance->money; }
    static std::size_t badgesOn(std::string_view path) {
        return shown(path).childrenTagged(newBadgeTag).size();
    }

    /// Every level is cleared, so that no goal interrupts, unless `edit` says otherwise.
    void begin(int money, const SaveEdit& edit = nullptr) {
        constexpr int lastLevel = 25;
        startWith([&](saveData& save) {
            save.money = money;
            save.nowLevel = lastLevel;
            if (edit) edit(save);
        });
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
