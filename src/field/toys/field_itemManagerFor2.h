#pragma once

#include "core/Game.h"

namespace poyorin {

class field_cameraDandP;
class field_setFood;

/// Applies goods to the field: tables, wallpapers and expansions.
class field_itemManagerFor2 : public Component {
public:
    Ref<field_setFood> foodManager;
    /// The wallpaper, over the plain room.
    Ref<SpriteRenderer> room;
    Ref<field_cameraDandP> zoomAndMoveManager;

    /// `itemID` is a row of `status_itemFor2`.
    void setAction(int itemID);

private:
    void onCreate() override { showWallpaper(); }
    void showWallpaper();
    void hangWallpaper(int itemID);
    void expandField(int size);
};

}  // namespace poyorin
