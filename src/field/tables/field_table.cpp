/*
 * Ties one plate to its seats. A refill reaches `userClickFood`, which hands the manager a routine
 * that tries the seats once a second until the plate is bare. `eatPosComplete` gives the seats
 * turns: a marked seat is passed over until each has called a guest or the food is gone. The same
 * marks are set when meals of the time away are settled.
 */
#include "field/tables/field_table.h"

#include "field/tables/field_eat.h"
#include "field/tables/field_food.h"
#include "field/tables/field_setFood.h"

namespace poyorin {

void field_table::onCreate() {
    standAt(object(), object().position());
    foodscript->emptyFoodEvent.add(setFoodManager.get(), &field_setFood::emtyFoodEvet);
    foodscript->userClick.add(this, &field_table::userClickFood);
    for (const auto& seat : eatPos) seat->food = foodscript;
    eatPosComplete.resize(eatPos.size());
}

void field_table::setFood(int foodID) {
    foodscript->setFoodID(foodID);
}

void field_table::nextMoveChara() {
    for (const auto& seat : eatPos) seat->nextMoveChara();
}

void field_table::changeTableCount_before(bool isTransit) {
    for (const auto& seat : eatPos) seat->isNextGoTransit_before = isTransit;
}

void field_table::changeTableCount(bool isTransit) {
    for (const auto& seat : eatPos) seat->isNextGoTransit = isTransit;
}

int field_table::getEatCount() const {
    return foodscript->getEatCount();
}

void field_table::loadEatAddCoin(int count) {
    eatPos.front()->addCoinBox(count);
}

void field_table::loadSetFoodCount(int count) {
    foodscript->setFoodCount(count);
}

std::vector<int> field_table::getHasCharaID() const {
    std::vector<int> kinds;
    for (const auto& seat : eatPos) {
        // The test also drops the -1 of a free seat.
        if (seat->getHasCharaID() > 0) kinds.push_back(seat->getHasCharaID());
    }
    return kinds;
}

void field_table::userClickFood() {
    setFoodManager->stockClickFoodCorutine(setCharaToPos(), object().position());
}

bool field_table::ifHasFoodAddCorutine() {
    if (!foodscript->hasFood()) {
        eatPosComplete.assign(eatPos.size(), false);
        return false;
    }
    userClickFood();
    return true;
}

Routine field_table::setCharaToPos() {
    while (!setChara()) co_await seconds(1);
}

bool field_table::setChara() {
    for (std::size_t i = 0; i < eatPos.size(); ++i) {
        if (!eatPosComplete[i]) eatPosComplete[i] = eatPos[i]->comChara();
    }
    // Only a bare plate ends the serving: one with food left could be neither eaten nor refilled.
    const bool isDone = !foodscript->hasFood();
    // With one seat and 2 portions, the first call marks the seat; all marks are then set, so they
    // are cleared, and later attempts can take the second portion once the seat is free again.
    if (isDone || std::ranges::all_of(eatPosComplete, std::identity{})) {
        eatPosComplete.assign(eatPos.size(), false);
    }
    return isDone;
}

int field_table::destroyCharaAndEatFood(int max) {
    int count = 0;
    // Seats, portions and `max` can each end the loop, so the count may fall short of `max`; the
    // caller subtracts it and carries the rest to the next table.
    for (std::size_t i = 0; i < eatPos.size() && count < max && foodscript->hasFood(); ++i) {
        eatPos[i]->destroyCharaAndEatFood(true);
        eatPosComplete[i] = true;
        ++count;
    }
    return count;
}

int field_table::destroyIfHasCharaCharaAndEatFood(int max) {
    int count = 0;
    for (std::size_t i = 0; i < eatPos.size() && count < max; ++i) {
        if (!eatPos[i]->hasChara()) continue;
        eatPos[i]->destroyCharaAndEatFood(false);
        eatPosComplete[i] = true;
        ++count;
    }
    return count;
}

}  // namespace poyorin
