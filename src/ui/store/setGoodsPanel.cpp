/*
 * Prepares one cell per toy once, then redraws from the saved situations which cells show, both
 * when the inner panel raises myOnEnable and after a tap on the buy button. A tap on a cell opens
 * the pop-up by the id stored in that cell.
 */
#include "ui/store/setGoodsPanel.h"

#include "engine/widgets/Image.h"
#include "ui/menu/menuPanelIcons.h"
#include "ui/popups/createItemPopUp.h"

namespace poyorin {

void setGoodsPanel::onCreate() {
    menuPanel::onCreate();
    for (int id = 0; id < toyCount(); ++id) {
        menuPanelIconsSetItem& icon = *icons[std::size_t(id)];
        icon.myID = id;
        icon.ItemSprite->sprite = Ware{contentsType::item, id}.icon();
        icon.tapIcon.add(this, &setGoodsPanel::clickIcon);
        icon.reveal();
    }
    popUp->tapBuyBtn.add(this, &setGoodsPanel::clickBuyBtn);
    inner->myOnEnable.add(this, &setGoodsPanel::myOnEnable);
}

// The shorter of the cells and the table wins, so 5 cells and 8 toys give ids 0 to 4.
int setGoodsPanel::toyCount() const {
    return std::min(int(icons.size()), Ware::count(contentsType::item));
}

void setGoodsPanel::myOnEnable() {
    bool ownsAny = false;
    for (int id = 0; id < toyCount(); ++id) {
        const Ware toy{contentsType::item, id};
        const menuPanelIconsSetItem& icon = *icons[std::size_t(id)];
        icon.object().setActive(toy.isOwned());
        icon.setNowItem->setActive(toy.situation() == itemSituation::SET);
        ownsAny |= toy.isOwned();
    }
    emptyNote->setActive(!ownsAny);
}

void setGoodsPanel::clickIcon(menuPanelIconsSetItem& icon) {
    popUp->createContents(icon.myID);
    popUp->showContents();
}

void setGoodsPanel::clickBuyBtn() {
    myOnEnable();
    const itemSituation state = popUp->mySituation();
    // A toy in BUY leaves the page open; SET and DISABLE are carried out on the field.
    if (state == itemSituation::SET || state == itemSituation::DISABLE) closeIfOpen();
}

}  // namespace poyorin
