/*
 * Builds the store window from two opaque pages, the shop and the player's own toys, which lie on
 * top of each other and are swapped by the tabs they carry. Control starts in buildStore, which
 * makes the frame, looks up the pop-ups and field managers in the scene and then fills the pages.
 * Two components on one holder share the result: storePanel gets the shop's cells, the promotion
 * row and the wallet, and setGoodsPanel the cells of owned toys. The pop-ups, the field managers
 * and the menu bar have to be in the scene beforehand, since they are found by searching it.
 */
#include "scenes/panels/Store.h"

#include "ads/menuPanelAdIcon.h"
#include "field/tables/field_setFood.h"
#include "field/toys/field_itemManager.h"
#include "field/toys/field_itemManagerFor2.h"
#include "scenes/panels/PanelKit.h"
#include "scenes/panels/PanelLines.h"
#include "scenes/panels/PopUps.h"
#include "scenes/panels/TableSize.h"
#include "ui/menu/mainBtns.h"
#include "ui/popups/createFoodPopUp.h"
#include "ui/popups/createItemPopUp.h"
#include "ui/popups/createItemPopUpFor2.h"
#include "ui/store/PlacingHint.h"
#include "ui/store/changePanelDepth.h"
#include "ui/store/setGoodsPanel.h"

namespace poyorin {
namespace {

constexpr Vec2 cellSize{138, 162};
constexpr float cellFooter = 32;
constexpr float footerY = -52;

// Positions count from the centre of the window.
constexpr float contentWidth = 1084;
// Comes to -1084 / 2 - 4 = -546, so the content ends at 538.
constexpr float contentLeft = -contentWidth / 2 - 4;
constexpr float tabsY = 208;
constexpr float headingY = 152;
constexpr float shelfHeight = 428;
constexpr float shelfY = -80;

// The tab at place 0 is centred at -546 + 10 + 95 = -441 and the next one 200 further right, at
// -241. Both pages use the same places, so the tabs stay put when the pages are swapped.
Object& addTab(Object& page, std::string name, int line, int place, kit::Tone tone) {
    constexpr Vec2 size{190, 58};
    Object& tab = kit::button(page, std::move(name), tone, size, 24).object();
    kit::line(*tab.getBelow<Text>(), line);
    return tab.at(contentLeft + 10 + size.x / 2 + float(place) * (size.x + 10), tabsY);
}

struct Page {
    Object& object;
    /// The tab of the other page.
    Button& turn;
};

/// A page is opaque, and has both tabs with its own lit.
Page addPage(Object& pages, std::string name, bool isShop) {
    Object& page = pages.addChild(std::move(name));
    page.addChild("paper").sized(contentWidth + 30, 542).at(0, -28).add<Fill>(kit::cream);
    const auto tone = [](bool isLit) { return isLit ? kit::Tone::yellow : kit::Tone::cream; };
    Object& shop = addTab(page, isShop ? "tab" : "shopTab", panelLine::shop, 0, tone(isShop));
    Object& mine = addTab(page, isShop ? "myToysTab" : "tab", panelLine::myToys, 1, tone(!isShop));
    // `turn` leads away from the page it is on: the shop returns the tab of the toys, and the
    // other way round. The lit tab is not returned.
    return {page, *(isShop ? mine : shop).get<Button>()};
}

/// A grid under a heading. `left` counts from the left edge of the page's content.
Object& addShelf(Object& page, std::string name, int line, float left, float width, int columns) {
    // Turns a left edge into a centre: the shop's toys start at 0 and are 602 wide, so x = -546 +
    // 301 = -245. The shelf beside them runs from 630 to 630 + 454 = 1084, the full width of the
    // content.
    const float x = contentLeft + left + width / 2;
    kit::heading(page, name + "Heading", line, {width - 28, 40}, 24).object().at(x, headingY);
    return kit::scrollingGrid(page, std::move(name), {x, shelfY}, {width, shelfHeight}, columns,
                              cellSize);
}

// A tag on the cell's footer, hidden until someone shows it. It is a child of the cell's item, so
// its position counts from there.
Object& footerTag(const IconCell& cell, std::string name, int line, Color color) {
    Image& tag = kit::box(*cell.item, std::move(name), "tag", {112, 32});
    tag.color = color;
    kit::line(kit::label(tag.object(), "label", {104, 32}, 18), line).wraps = false;
    return tag.object().at(0, footerY).hidden();
}

storePanel::Cells addStoreCells(Object& shelf, std::string_view name, int count) {
    storePanel::Cells cells;
    for (int id = 0; id < count; ++id) {
        auto& cell = kit::cell(shelf, fmt::format("{}{}", name, id), cellSize, cellFooter);
        cell.price = priceLabel(*cell.item, "price", 76, 22);
        cell.price->object().at(22, footerY);
        // Added after the price and at the same height, so once shown it lies over the price.
        cell.completeObj = footerTag(cell, "owned", poyorinLangs::POP_UP::HAS.id, kit::mint);
        // A cell's position in the list is the id in its name, counted from 0 over the rows of the
        // table.
        cells.emplace_back(cell);
    }
    return cells;
}

void fillShop(storePanel& store, Object& page) {
    Object& toys = addShelf(page, "toys", panelLine::toys, 0, 602, 4);
    store.toyCells = addStoreCells(toys, "toy", tableSize<status_item>("item"));
    Object& rest = addShelf(page, "goods", panelLine::foodAndGarden, 630, 454, 3);
    store.foodCells = addStoreCells(rest, "food", tableSize<status_food>("food"));
    store.goodsCells = addStoreCells(rest, "goods", tableSize<status_itemFor2>("item2"));
    // Collects the scroll views of both shelves, so it has to come after the two addShelf calls.
    store.shelves = page.getAllBelow<ScrollView>();
}

void fillMyToys(setGoodsPanel& panel, Object& page) {
    Object& shelf = addShelf(page, "toys", panelLine::myToysHint, 0, contentWidth, 7);
    const int count = tableSize<status_item>("item");
    for (int id = 0; id < count; ++id) {
        auto& cell =
            kit::cell<menuPanelIconsSetItem>(shelf, fmt::format("toy{}", id), cellSize, cellFooter);
        // The tag of a placed toy covers this one.
        footerTag(cell, "stored", panelLine::stored, kit::cream).setActive(true);
        cell.setNowItem = footerTag(cell, "placed", panelLine::placed, kit::honey);
        // There is a cell for every row of the toy table, owned or not, so all of them start
        // hidden.
        cell.object().hidden();
        panel.icons.emplace_back(cell);
    }
    Text& note = kit::line(kit::label(page, "empty", {700, 80}), panelLine::noToysYet);
    note.color = kit::softCocoa;
    panel.emptyNote = note.object().at(0, shelfY - 50);
    // The picture is a child of the note, so showing or hiding the note takes it along.
    kit::picture(note.object(), "omochi", "omochi/doze/2").object().at(0, 110).scale = {1.7F, 1.7F};
}

void addPromotionRow(storePanel& store, Object& window) {
    constexpr int cellCount = 5;
    Text& caption = kit::line(kit::label(window, "adsCaption", {70, 34}, 18), panelLine::ads);
    caption.color = kit::softCocoa;
    caption.alignment = anchor::right;
    store.adSepareter = caption.object().at(-86, tabsY).hidden();

    Object& row = window.addChild("ads").at(-42, tabsY).hidden();
    // With its pivot on the left the row grows to the right from x = -42. Five pictures of 58 and
    // four gaps of 8 take 322 and end at 280, short of the wallet, which starts at 420 - 108 =
    // 312.
    row.frame.pivot = anchor::left;
    row.add<RowLayout>(8.0F);
    store.adIconWrap = row;
    for (int i = 0; i < cellCount; ++i) {
        Image& picture = kit::pictureFrame(row, fmt::format("ad{}", i), {58, 58});
        // A picture and its row are hidden separately, so both have to be switched on before it
        // can be seen.
        auto& cell = picture.object().hidden().add<menuPanelAdIcon>();
        cell.render = picture;
        cell.btn = kit::makeButton(picture);
        store.adIcons.emplace_back(cell);
    }
}

Text& addWallet(Object& window) {
    constexpr float width = 216;
    Object& well = kit::box(window, "coins", "well", {width, 54}).object();
    // Sits 10 inside the content's right edge: -546 + 1084 - 10 - 108 = 420. It belongs to the
    // window and not to a page, so it stays in place whichever page is in front.
    well.at(contentLeft + contentWidth - 10 - width / 2, tabsY);
    Text& amount = priceLabel(well, "amount", 144, 28);
    amount.alignment = anchor::right;
    amount.object().at(18, 0);
    return amount;
}

void addAwning(Object& window) {
    kit::picture(window, "awning", "ui/awning").object().docked(anchor::top).moveToBack();
}

void addPages(storePanel& store, setGoodsPanel& myToys, Object& window) {
    Object& pages = window.addChild("pages");
    const Page back = addPage(pages, "myToys", false);
    // Added second, so the shop lies over the other page when the store is first built.
    const Page front = addPage(pages, "shop", true);
    fillMyToys(myToys, back.object);
    fillShop(store, front.object);

    auto& depth = pages.add<changePanelDepth>();
    depth.wrap1 = front.object;
    depth.wrap1Btn = front.turn;
    depth.wrap2 = back.object;
    depth.wrap2Btn = back.turn;
}

void buildPlacingHint(Object& hud, field_itemManager& toys) {
    // The component goes on the HUD and refers to the banner, which itself starts hidden.
    auto& hint = hud.add<PlacingHint>();
    Object& banner = kit::box(hud, "placing", "card", {660, 96}).object();
    // Clear of the indoor spots, which are on the left.
    banner.anchored(anchor::bottom).at(150, 176).hidden();
    kit::popsIn(banner);
    hint.itemManager = toys;
    hint.banner = banner;
    hint.toyPicture = kit::pictureFrame(banner, "toy", {72, 72});
    hint.toyPicture->object().at(-278, kit::lip);
    hint.message = kit::label(banner, "message", {384, 76}, 22);
    hint.message->alignment = anchor::left;
    hint.message->object().at(-36, kit::lip);
    hint.cancelBtn = kit::button(banner, "cancel", kit::Tone::coral, {146, 60}, 24);
    kit::line(*hint.cancelBtn->object().at(241, 2).getBelow<Text>(), panelLine::cancel);
    hint.indoorLine = {panelLine::placeIndoors};
    hint.outdoorLine = {panelLine::placeOutdoors};
    hint.needsMeadowLine = {panelLine::needsMeadow};
}

void wireStore(storePanel& store, const Object& scene) {
    // Reads through `wrap`, so it has to run after panelFrame has built the window.
    store.inner = store.wrap->get<PanelInner>();
    store.priceColors = priceColors;
    store.popUp = scene.getBelow<createItemPopUp>();
    store.popUp2 = scene.getBelow<createItemPopUpFor2>();
    store.popUpFood = scene.getBelow<createFoodPopUp>();
    store.itemManager = scene.getBelow<field_itemManager>();
    store.itemManager2 = scene.getBelow<field_itemManagerFor2>();
    store.foodManager = scene.getBelow<field_setFood>();
}

// Puts a second component on the store's holder and copies the store's references, so that both
// work on one frame. It has to follow wireStore, or `inner` and `popUp` would be copied before
// they are set.
setGoodsPanel& addSetGoodsPanel(const storePanel& store) {
    auto& panel = store.object().add<setGoodsPanel>();
    panel.type = store.type;
    panel.wrap = store.wrap;
    panel.animateMenuPanels = store.animateMenuPanels;
    panel.inner = store.inner;
    panel.popUp = store.popUp;
    return panel;
}

}  // namespace

void buildStore(Object& scene) {
    auto& store = kit::panelHolder(scene, "store").add<storePanel>();
    Object& window = kit::panelFrame(store, panelName::store, panelLine::store);
    wireStore(store, scene);
    addAwning(window);
    addPages(store, addSetGoodsPanel(store), window);
    addPromotionRow(store, window);
    store.coinsTxt = addWallet(window);

    // Added before the bar's own listener, so a placing is called off before the store opens.
    const mainBtns& menu = *scene.getBelow<mainBtns>();
    menu.storeBtn->onClick.add(store.itemManager.get(), &field_itemManager::clickStoreBtnEvent);
    // The hint hangs on the menu bar's object and not in the store's window, so it does not depend
    // on the store being open.
    buildPlacingHint(menu.object(), *store.itemManager);
}

}  // namespace poyorin
