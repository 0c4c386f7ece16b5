/*
 * Takes one guest at a time through a meal. `comChara` takes a portion and starts the walk,
 * `onArrival` starts the timed meal, and `finishMeal` sends the guest on, pays, and frees the
 * seat. Whether the plate must then be shown empty is settled when the portion is taken, and kept
 * in `hasFood` until the release.
 */
#include "field/tables/field_eat.h"

#include <utility>

#include "core/util/Saturating.h"
#include "field/characters/waitingPos.h"
#include "field/coins/field_coinBox.h"
#include "field/fieldSean.h"
#include "field/tables/field_food.h"
#include "field/toys/field_itemManager.h"

namespace poyorin {

void field_eat::onCreate() {
    ActivityPos::onCreate();
    if (finishTransitPos.empty()) finishTransitPos.push_back(object().position());
}

bool field_eat::comChara() {
    if (!food->hasFood() || hasChara() || !beforeObj || !beforeObj->isMoveFinish) return false;
    hasFood = food->eat();
    startMoveChara(takeOverFrom(*beforeObj), beforeTransitPos);
    return true;
}

void field_eat::startMoveChara(poyorin::chara& guest, Vec2 pos) {
    const Vec2 seat = object().position();
    guest.changeSprite(changeLayer);
    guest.walk(isNextGoTransit_before ? Route{pos, seat + addNextPos, seat} : Route{seat});
}

void field_eat::onArrival() {
    chara->startAnime(charaMoveState::eat);
    beginActivity(loop());
}

Routine field_eat::loop() {
    // The loop waits in whole seconds so that `justGoNext` is checked between them; an eating time
    // of 4.5 gives 5 + 1 = 6 ticks.
    const int ticks = int(std::ceil(fieldSean::instance->EatTime())) + 1;
    for (int tick = 0; tick < ticks && !justGoNext; ++tick) co_await seconds(1);
    finishMeal();
}

void field_eat::finishMeal() {
    poyorin::chara& guest = *chara;
    guest.hasEaten = true;
    nextPos->setCharaAndMoveToPosition(guest, isNextGoTransit ? goItemTransitPos : Route{},
                                       finishTransitPos);
    addCoinBox(1);
    fieldSean::instance->charaDecrement(guest.CharaID());
    release();
}

void field_eat::release() {
    cancelActivity();
    init();
    justGoNext = false;
    // Puts the flag back to true, so that only the seat that took the last portion reports the
    // plate empty, and does so once.
    if (!std::exchange(hasFood, true)) food->showEmptyFood(false);
}

void field_eat::destroyCharaAndEatFood(bool ifNobodyDestroyFood) {
    if (!hasChara() && !ifNobodyDestroyFood) return;
    if (hasChara()) {
        chara->destroyChara();
        fieldSean::instance->charaDecrement(chara->CharaID());
    }
    addCoinBox(1);
    // A meal under way had its portion when its guest was called; the others eat one now.
    if (ifNobodyDestroyFood && food->hasFood()) hasFood = food->eat();
    release();
}

void field_eat::addCoinBox(int count) {
    coinBox->setAndShowCoins(saturated(std::int64_t(count) * food->Money()));
}

}  // namespace poyorin
