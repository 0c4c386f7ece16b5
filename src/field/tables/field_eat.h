#pragma once

#include "field/characters/ActivityPos.h"

namespace poyorin {

class field_coinBox;
class field_food;
class field_itemManager;
class waitingPos;

/// A seat at a table. It calls a character from the queue, feeds it, and sends it on.
class field_eat : public ActivityPos {
public:
    Ref<waitingPos> beforeObj;
    Ref<field_food> food;
    Ref<field_itemManager> nextPos;
    Ref<field_coinBox> coinBox;
    /// The sorting layer of its guests.
    std::string changeLayer = "under";

    /// Guests come by `beforeTransitPos` and by a point `addNextPos` from the seat.
    bool isNextGoTransit_before = false;
    Vec2 beforeTransitPos;
    Vec2 addNextPos{0.3F, 1};
    /// Guests go to indoor toys by `goItemTransitPos`.
    bool isNextGoTransit = false;
    Route goItemTransitPos;
    /// The way out of the room; from the seat itself when it is left empty.
    Route finishTransitPos;

    /// Calls the head of the queue to a portion, if both are there and the seat is free.
    bool comChara();
    void startMoveChara(poyorin::chara& guest, Vec2 pos) override;
    /// Cuts the meal short.
    void nextMoveChara() { justGoNext = hasChara(); }
    /// The guest's kind, or -1.
    int getHasCharaID() const { return hasChara() ? chara->CharaID() : -1; }

    /// Settles a meal of the time away: the guest's or, with `ifNobodyDestroyFood`, a stranger's.
    void destroyCharaAndEatFood(bool ifNobodyDestroyFood);
    /// Frees the seat, unpaid.
    void release();
    /// Pays `count` meals.
    void addCoinBox(int count);

private:
    void onCreate() override;
    void onArrival() override;
    Routine loop();
    void finishMeal();

    /// False while the guest has the plate's last portion.
    bool hasFood = true;
    bool justGoNext = false;
};

}  // namespace poyorin
