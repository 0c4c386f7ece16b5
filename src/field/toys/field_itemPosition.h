#pragma once

#include "engine/input/Handlers.h"
#include "field/characters/ActivityPos.h"

namespace poyorin {

class field_item;
class field_itemManager;
class field_itemPosCoinBox;

/// A place for a toy, with room for one character to play and one to wait.
class field_itemPosition : public ActivityPos, public TapHandler {
public:
    int positionID = 0;
    Ref<field_itemManager> itemPosManager;
    Ref<fieldPos> waitingScript;
    Ref<field_itemPosCoinBox> coinBoxBalloon;
    /// Seconds from the end of a play until the next character steps up.
    float playWaitResume = 0;

    /// The way here, where a character hops off the toy, and the way home.
    Route itemTransit;
    Vec2 startMove;
    Route finishTransitPos;

    /// The marks that are shown while a toy is being placed.
    Ref<Object> enablePos;
    Ref<Object> enablePosArrow;
    Ref<Object> cantSetCross;

    Ref<field_item> itemScript;

    /// The toy that stands here, or -1.
    int itemID() const;
    bool hasItemID(int id) const { return itemScript && itemID() == id; }
    void setItem(int id);
    void disableItem(int id);
    /// Puts the toy away, sends its characters home and collects its coins.
    void resetItemAndAllChara();

    void showEnablePosition() { showMarks(true, false); }
    void cantSetPosition() { showMarks(false, true); }
    void hideEnablePosition() { showMarks(false, false); }

    bool canDoSetChara(int kind) const;
    /// Whether there is room at the toy, or to wait, once the first character has given way.
    bool notHasChara(int kind);
    bool notHasCharaWaiting(int kind);
    /// Send a character here by `route`, unless the place is taken.
    bool setAndStartMoveChara(poyorin::chara& guest, const Route& route);
    bool setAndStartMoveCharaWaiting(poyorin::chara& guest, const Route& route);
    int hasAndWaitCharaCount() const { return int(hasChara()) + int(waitingScript->hasChara()); }

    void showPrice(int price);
    /// Pays `count` plays.
    void beforeHasLoadCharaPriceCount(int count);
    /// Settles up to `max` plays that were under way before an absence, and returns how many.
    int destroyChara(int max);

private:
    void onCreate() override;
    void onTap() override;
    void onArrival() override;

    void showMarks(bool isAllowed, bool isForbidden);
    void explainWrongSide() const;
    void placeChosenToy();
    void sendTo(fieldPos& slot, poyorin::chara& guest, Route route) const;
    void sendHome(fieldPos& slot) const;
    Routine play();
    void endPlay();
    Routine callNext();
    void settle(fieldPos& slot);

    bool userAction = false;
    bool cantSetPos = false;
};

}  // namespace poyorin
