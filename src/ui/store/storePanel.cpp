/*
 * Keeps three shelves of cells in step with the saved wares and reacts to taps on them. A cell tap
 * fills a pop-up, and the buy button of that pop-up comes back to one of three handlers, which
 * read the ware's situation to decide between a purchase and an action on the field. Cells are
 * found by id, which is their position in the vector, so cells and table rows must keep the same
 * order. Opening the panel reveals, marks and sorts the cells in that order, while prices are
 * recoloured on each update as long as the panel is shown.
 */
#include "ui/store/storePanel.h"

#include "ads/menuPanelAdIcon.h"
#include "core/assetLoader.h"
#include "core/data/dataManager.h"
#include "core/gameManager.h"
#include "core/sound/soundManager.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "field/tables/field_setFood.h"
#include "field/toys/field_itemManager.h"
#include "field/toys/field_itemManagerFor2.h"
#include "ui/comments/commentManager.h"
#include "ui/dialog/yesNobox.h"
#include "ui/menu/menuPanelIcons.h"
#include "ui/popups/createFoodPopUp.h"
#include "ui/popups/createItemPopUp.h"
#include "ui/popups/createItemPopUpFor2.h"

namespace poyorin {
namespace {

void playSound(const std::string& name) {
    soundManager::instance->PlaySe(name, soundManger_clipState::SE);
}

void showPriceOrSoldMark(const Ware& ware, const menuPanelIcons& cell) {
    cell.completeObj->setActive(ware.isOwned());
    cell.price->object().setActive(!ware.isOwned());
}

// The ware is read after createContents has received the id. Raising newEvent with false leads
// back to newIconEvent, so opening the details is what ends a ware's time as new.
void showDetails(StorePopUp& details, int id) {
    details.createContents(id);
    details.showContents();
    const Ware& ware = details.ware();
    if (ware.isNew()) gameManager::instance->newEvent(ware.kind, id, false);
}

void commentOnPurchase(const Ware& ware) {
    commentManager::instance->showEvent(commentEvent::buyItem, ware.kind, ware.id);
}

void countPurchase() {
    dataManager::instance->checkLevelUp(levelDataGoal::item, 1, true);
}

void announceLargerField() {
    // A saved value of 0 or 1 picks the first message, 2 or more the other. clickBuyBtn2 calls
    // this after setAction, so the value is the one that stands after that call.
    const bool isFirst = dataManager::instance->saveObj.moveAndZoom <= 1;
    const auto& message = isFirst ? poyorinLangs::UP_FIELD : poyorinLangs::UP_FIELD_MORE;
    yesNobox::instance->tell(message.load(), poyorinLangs::OK.load());
}

}  // namespace

void storePanel::onCreate() {
    menuPanel::onCreate();
    forEachCell([](const Ware& ware, menuPanelIcons& cell) {
        cell.myID = ware.id;
        cell.ItemSprite->sprite = ware.icon();
        cell.price->text = withThousands(ware.price());
    });
    for (const auto& cell : toyCells) cell->tapIcon.add(this, &storePanel::clickIcon);
    for (const auto& cell : goodsCells) cell->tapIcon.add(this, &storePanel::clickIconFor2);
    for (const auto& cell : foodCells) cell->tapIcon.add(this, &storePanel::clickIconFood);
    popUp->tapBuyBtn.add(this, &storePanel::clickBuyBtn);
    popUp2->tapBuyBtn.add(this, &storePanel::clickBuyBtn2);
    popUpFood->tapBuyBtn.add(this, &storePanel::clickBuyBtnFood);
    gameManager::instance->newEvent.add(this, &storePanel::newIconEvent);
    inner->myOnEnable.add(this, &storePanel::myOnEnable);
}

void storePanel::onUpdate() {
    // Coins can change while the panel is open, so the total and the price colours are refreshed
    // here and not just on opening.
    if (wrap->isActive()) showWhatIsAffordable();
}

// Any kind other than item and item2 yields the food cells, so callers with a kind from outside
// must check Ware::isSold first.
const storePanel::Cells& storePanel::cellsOf(contentsType kind) const {
    if (kind == contentsType::item) return toyCells;
    return kind == contentsType::item2 ? goodsCells : foodCells;
}

void storePanel::forEachCell(const std::function<void(const Ware&, menuPanelIcons&)>& visit) const {
    for (const auto kind : {contentsType::item, contentsType::food, contentsType::item2}) {
        const Cells& cells = cellsOf(kind);
        const int count = std::min(int(cells.size()), Ware::count(kind));
        for (int id = 0; id < count; ++id) visit({kind, id}, *cells[std::size_t(id)]);
    }
}

void storePanel::myOnEnable() {
    forEachCell([](const Ware& ware, menuPanelIcons& cell) {
        // An entry in the map means unlocked, whatever its value; the value only tells whether the
        // ware is still new.
        if (Ware::unlocked(ware.kind).contains(ware.id)) cell.revealOnce(ware.isNew());
        showPriceOrSoldMark(ware, cell);
    });
    // Sorting asks each cell whether it is revealed, so it has to follow the loop above.
    sortShelves();
    showWhatIsAffordable();
    if (!isLoadedAds) run(loadAds());
    dataManager::instance->unloadSprite();
}

// What is for sale comes first, so that it shows without scrolling; then what is owned.
void storePanel::sortShelves() const {
    enum class Group { forSale, owned, locked };
    // Each pass moves its group behind the cells already placed, so the last pass ends up last and
    // ids stay in order within a group. With 0 owned, 1 and 3 for sale and 2 locked, the result is
    // 1, 3, 0, 2.
    for (const Group group : {Group::forSale, Group::owned, Group::locked}) {
        forEachCell([group](const Ware& ware, menuPanelIcons& cell) {
            const Group unlocked = ware.isOwned() ? Group::owned : Group::forSale;
            if (group == (cell.isRevealed() ? unlocked : Group::locked)) {
                cell.object().moveToFront();
            }
        });
    }
    for (const auto& shelf : shelves) shelf->setNormalizedPosition({});
}

void storePanel::showWhatIsAffordable() const {
    coinsTxt->text = withThousands(gameManager::instance->money);
    forEachCell([this](const Ware& ware, menuPanelIcons& cell) {
        cell.price->color = priceColors.of(ware);
    });
}

Routine storePanel::loadAds() {
    // Set before the wait, so that opening the panel again during the download starts no second
    // one. Nothing resets it, so a load without a result is not repeated by this panel.
    isLoadedAds = true;
    if (!assetLoader::instance) co_return;
    const auto onLoaded = [this](const std::shared_ptr<const bunneyInfo>& info) {
        if (info) showAds(*info);
    };
    auto download = assetLoader::instance->load<bunneyInfo>("bunney", "bunneyInfo", onLoaded);
    co_await download;
}

void storePanel::showAds(const bunneyInfo& info) {
    // Like the walker, the row wants a record with links for both stores.
    if (info.sprites.empty() || info.urls_iOS.empty()) return;
    // Sprites and links are paired by index up to the shorter list, while used counts the filled
    // cells so that skipped entries leave no gap. With 4 sprites, 3 links and the second link
    // empty, entries 0 and 2 go to cells 0 and 1.
    const std::size_t count = std::min(info.sprites.size(), info.urls_Android.size());
    std::size_t used = 0;
    for (std::size_t i = 0; i < count && used < adIcons.size(); ++i) {
        if (!info.sprites[i] || info.urls_Android[i].empty()) continue;
        menuPanelAdIcon& cell = *adIcons[used++];
        cell.url = info.urls_Android[i];
        cell.setSprite(info.sprites[i]);
        cell.object().setActive(true);
    }
    adSepareter->setActive(used > 0);
    adIconWrap->setActive(used > 0);
}

void storePanel::newIconEvent(contentsType kind, int id, bool isShow) {
    // The event also carries kinds that the store does not list, such as stories. Without the
    // first test those would land on the food cells.
    if (!Ware::isSold(kind) || !hasIndex(cellsOf(kind), id)) return;
    menuPanelIcons& cell = *cellsOf(kind)[std::size_t(id)];
    if (isShow) {
        cell.addNewBadge();
        cell.reveal();
        showPriceOrSoldMark({kind, id}, cell);
    } else {
        // The entry stays in the map with false: still unlocked, but no longer new.
        Ware::unlocked(kind)[id] = false;
        cell.removeNewBadges();
    }
}

void storePanel::clickIcon(menuPanelIcons& icon) {
    showDetails(*popUp, icon.myID);
}

void storePanel::clickIconFor2(menuPanelIcons& icon) {
    showDetails(*popUp2, icon.myID);
}

void storePanel::clickIconFood(menuPanelIcons& icon) {
    showDetails(*popUpFood, icon.myID);
}

void storePanel::clickBuyBtn() {
    const Ware toy = popUp->ware();
    // In this handler BUY stands for a toy bought with this tap, SALE for one still not owned, and
    // SET and DISABLE for placing it on the field or taking it away.
    switch (toy.situation()) {
        case itemSituation::SALE: break;
        case itemSituation::BUY:
            markSold(toy);
            commentOnPurchase(toy);
            gameManager::instance->tutorial(tutorialType::buyItem, toy.id);
            countPurchase();
            break;
        case itemSituation::SET:
            itemManager->showCanDoSetItemPos(toy.id);
            closeIfOpen();
            break;
        case itemSituation::DISABLE:
            itemManager->disableItemPos(toy.id);
            closeIfOpen();
            break;
    }
}

void storePanel::clickBuyBtn2() {
    const Ware good = popUp2->ware();
    if (!good.isOwned()) return;
    const int goodsType = popUp2->row().type;
    // A wallpaper past BUY is already owned and is only applied again, without a comment or a
    // counted purchase.
    if (goodsType == GoodsRow::wallpaper && good.situation() != itemSituation::BUY) {
        itemManager2->setAction(good.id);
        playSound("set_item");
        return closeIfOpen();
    }
    markSold(good);
    itemManager2->setAction(good.id);
    commentOnPurchase(good);
    countPurchase();
    if (goodsType == GoodsRow::expansion) announceLargerField();
}

void storePanel::clickBuyBtnFood() {
    const Ware food = popUpFood->ware();
    if (!food.isOwned()) return;
    markSold(food);
    foodManager->setFood(food.id);
    commentOnPurchase(food);
    countPurchase();
    closeIfOpen();
}

// Neither charges coins nor changes the save; it plays the sound and redraws the mark from the
// situation already stored. An id without a cell makes at throw.
void storePanel::markSold(const Ware& ware) const {
    playSound("buy_item");
    showPriceOrSoldMark(ware, *cellsOf(ware.kind).at(std::size_t(ware.id)));
}

}  // namespace poyorin
