#pragma once

#include "core/data/downloads.h"
#include "ui/menu/menuPanel.h"
#include "ui/store/PriceColors.h"

namespace poyorin {

class createFoodPopUp;
class createItemPopUp;
class createItemPopUpFor2;
class field_itemManager;
class field_itemManagerFor2;
class field_setFood;
class menuPanelAdIcon;
class menuPanelIcons;

using storeAndSetGoodsInner = PanelInner;

/// Lists the toys, goods and foods that are unlocked, and carries out on the field what the player
/// chooses in their pop-ups.
class storePanel : public menuPanel {
public:
    /// By id.
    using Cells = std::vector<Ref<menuPanelIcons>>;

    Cells toyCells;
    Cells goodsCells;
    Cells foodCells;
    /// The views that the cells scroll in.
    std::vector<Ref<ScrollView>> shelves;
    PriceColors priceColors;
    /// The player's coins, as the backdrop covers the counter.
    Ref<Text> coinsTxt;

    Ref<createItemPopUp> popUp;
    Ref<createItemPopUpFor2> popUp2;
    Ref<createFoodPopUp> popUpFood;
    Ref<field_itemManager> itemManager;
    Ref<field_itemManagerFor2> itemManager2;
    Ref<field_setFood> foodManager;
    Ref<storeAndSetGoodsInner> inner;

    /// The row of promoted apps, hidden until they are loaded.
    std::vector<Ref<menuPanelAdIcon>> adIcons;
    Ref<Object> adSepareter;
    Ref<Object> adIconWrap;

    /// Fills the promotion row. An icon without its link gets no cell.
    void showAds(const bunneyInfo& info);

private:
    void onCreate() override;
    void onUpdate() override;

    const Cells& cellsOf(contentsType kind) const;
    /// Visits every ware that has a cell, in the order of the shelves.
    void forEachCell(const std::function<void(const Ware&, menuPanelIcons&)>& visit) const;

    void myOnEnable();
    void sortShelves() const;
    void showWhatIsAffordable() const;
    Routine loadAds();
    void newIconEvent(contentsType kind, int id, bool isShow);

    void clickIcon(menuPanelIcons& icon);
    void clickIconFor2(menuPanelIcons& icon);
    void clickIconFood(menuPanelIcons& icon);

    void clickBuyBtn();
    void clickBuyBtn2();
    void clickBuyBtnFood();
    void markSold(const Ware& ware) const;

    bool isLoadedAds = false;
};

}  // namespace poyorin
