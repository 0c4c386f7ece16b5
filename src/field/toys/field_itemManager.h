#pragma once

#include <array>

#include "field/ground.h"

namespace poyorin {

class chara;
class field_itemPosition;

/// Manages the toy spots: placing toys, and sending fed characters to them or home.
class field_itemManager : public Component {
public:
    /// The first three are indoors.
    std::vector<Ref<field_itemPosition>> positions;
    /// The way out for a character that finds no toy.
    Route noPosition;
    Template item;

    /// The toy that is being placed, or -1.
    int itemID() const { return itemID_; }
    /// Marks where this toy may go and where it may not; a tap on a mark places it.
    void showCanDoSetItemPos(int id);
    void hideCanDoSetItemPos();
    /// Takes this toy off the field.
    void disableItemPos(int id);
    /// Calls off the placing, if a toy is being placed.
    void clickStoreBtnEvent();

    /// Sends a fed character indoors by the first route, or outdoors or home by the second.
    void setCharaAndMoveToPosition(chara& guest, const Route& goItemTransitPos,
                                   const Route& finishTransitPos);
    /// Sends a character home from a spot that it has reached, or was on its way to.
    void goFinishPosition(chara& guest, int positionID, bool isMoveFinish);
    /// Settles the plays of the time away.
    void load();

private:
    using Spots = std::vector<Ref<field_itemPosition>>;

    void onCreate() override;

    Spots spotsOfSize(int fieldSize) const;
    Spots openSpots() const;
    /// In the order in which the toys were placed.
    Spots spotsWithToys() const;

    int itemID_ = -1;
    /// Spots for each size of the field.
    std::array<int, 3> itemCountForPosition{3, 10, 0};
};

}  // namespace poyorin
