/*
 * Gives field tests a running game with an edited save and short ways to reach its parts. A test
 * calls open or another start first, because the accessors dereference objects that exist only in
 * a running game. giveToy and furnishFully change nothing but the save, so they belong in the edit
 * that open applies.
 */
#pragma once

#include "core/data/dataManager.h"
#include "core/gameManager.h"
#include "field/characters/waitingPos.h"
#include "field/coins/field_coinBox.h"
#include "field/coins/field_itemPosCoinBox.h"
#include "field/fieldSean.h"
#include "field/tables/field_eat.h"
#include "field/tables/field_food.h"
#include "field/tables/field_setFood.h"
#include "field/tables/field_table.h"
#include "field/toys/field_item.h"
#include "field/toys/field_itemManager.h"
#include "field/toys/field_itemPosition.h"
#include "support/GameTest.h"

namespace poyorin {

/// The real field after the last level, so that no goal pays coins or opens a panel.
class FieldTest : public support::GameTest {
protected:
    static constexpr int cushion = 0, drum = 1, flowerBed = 7;
    /// The characters that the cushion and the drum draw.
    static constexpr int sleepyhead = 1, acorn = 2;

    void open(const SaveEdit& edit = nullptr) {
        // The caller's edit runs last and can override the values set here. It is captured by
        // reference, so startWith has to run this before open returns.
        startWith([&edit](saveData& save) {
            save.nowLevel = 25;
            save.showFlyerBtn = true;
            if (edit) edit(save);
        });
        step();
    }

    // The three entries have to agree: hasItem is cleared, the situation says SET, and the spot
    // names the toy.
    static void giveToy(saveData& save, int spot, int toy) {
        save.hasItem[toy] = false;
        save.itemSituation[toy] = itemSituation::SET;
        save.hasItemPos[spot] = toy;
    }

    /// Every table, the whole meadow, and a toy on every spot.
    static void furnishFully(saveData& save) {
        save.tableCount = 6;
        save.beforeHasFoodCount = 12;
        save.moveAndZoom = 2;
        // Spots 0 to 2 get toys 0 to 2 and spots 3 to 15 get toys 7 to 19, so no toy is placed
        // twice.
        for (int spot = 0; spot < 16; ++spot) giveToy(save, spot, spot < 3 ? spot : spot + 4);
    }

    static fieldSean& field() { return *fieldSean::instance; }
    static gameManager& game() { return *gameManager::instance; }
    static field_setFood& tables() { return *field().setFoodManager; }
    static field_itemManager& toys() { return *field().fieldItemPosManager; }
    static field_food& plate(std::size_t table) { return *tables().table.at(table)->foodscript; }
    static field_eat& seat(std::size_t table, std::size_t index) {
        return *tables().table.at(table)->eatPos.at(index);
    }
    static field_itemPosition& spot(std::size_t index) { return *toys().positions.at(index); }
    static field_coinBox& box() { return *seat(0, 0).coinBox; }
    static int toyPay(int toy) { return dataManager::instance->itemState->row(toy).money; }

    static std::vector<Ref<chara>> shownCharas() {
        auto all = field().object().getAllBelow<chara>();
        // Characters that have left stay below the field for reuse and must not be counted.
        std::erase_if(all, [](const auto& each) { return !each->isLive(); });
        return all;
    }
};

}  // namespace poyorin
