#pragma once

#include "ui/store/storePanel.h"

namespace poyorin {

class menuPanelIconsSetItem;

/// The store's page of the toys that the player owns.
class setGoodsPanel : public menuPanel {
public:
    /// By toy id. A cell's object is hidden until its toy is bought.
    std::vector<Ref<menuPanelIconsSetItem>> icons;
    /// Stands in for the cells while there are none.
    Ref<Object> emptyNote;
    /// The store's own, which is how this page hears of a purchase.
    Ref<createItemPopUp> popUp;
    Ref<storeAndSetGoodsInner> inner;

private:
    void onCreate() override;
    void myOnEnable();
    void clickIcon(menuPanelIconsSetItem& icon);
    void clickBuyBtn();
    int toyCount() const;
};

}  // namespace poyorin
