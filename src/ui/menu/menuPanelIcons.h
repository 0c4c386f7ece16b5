#pragma once

#include "core/Game.h"

namespace poyorin {

/// A cell in a panel's grid. It is blank and takes no taps until it is revealed.
class IconCell : public Component {
public:
    int myID = 0;
    Ref<Object> iconWrap;
    /// All that shows once the thing is unlocked.
    Ref<Object> item;
    Ref<Button> btn;
    Ref<Image> ItemSprite;

    bool isRevealed() const { return item->isActiveSelf(); }
    void reveal();
    /// Reveals a blank cell, with a badge if `isNew`. False when it was revealed already.
    bool revealOnce(bool isNew);
    /// Puts a copy of `fieldSean::newIconPanel` on the cell.
    void addNewBadge();
    void removeNewBadges();
};

class menuPanelIcons;
class menuPanelIconsSetItem;
using tapIconEvent = Event<menuPanelIcons&>;
using tapIconEventSetItem = Event<menuPanelIconsSetItem&>;

/// A cell of the store or of a collection.
class menuPanelIcons : public IconCell {
public:
    /// The sold mark and the price; only the store's cells have them.
    Ref<Object> completeObj;
    Ref<Text> price;
    tapIconEvent tapIcon;

    void clickIcon() { tapIcon(*this); }
};

/// A cell of a toy that the player owns.
class menuPanelIconsSetItem : public IconCell {
public:
    /// Marks a toy that is out on the field.
    Ref<Object> setNowItem;
    tapIconEventSetItem tapIcon;

    void clickIcon() { tapIcon(*this); }
};

}  // namespace poyorin
