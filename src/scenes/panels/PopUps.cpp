/*
 * Builds one pop-up window and four sets of contents for it: toy, goods, food and friend.
 * `buildFrame` comes first, as the contents are created in its hidden pool and keep a reference to
 * the frame. `addContents` lays out the picture and the words, `addStoreContents` adds the price
 * and the buy button, and the functions for single pop-ups then adjust the result. The panel
 * switcher is looked up in the scene, so it has to exist before.
 */
#include "scenes/panels/PopUps.h"

#include "engine/assets/Assets.h"
#include "scenes/panels/PanelKit.h"
#include "scenes/panels/PanelLines.h"
#include "ui/helpers/TouchReporters.h"
#include "ui/popups/YieldsToGoals.h"
#include "ui/popups/createCharaPopUp.h"
#include "ui/popups/createFoodPopUp.h"
#include "ui/popups/createItemPopUp.h"
#include "ui/popups/createItemPopUpFor2.h"
#include "ui/popups/popUp.h"

namespace poyorin {
namespace {

constexpr Vec2 cardSize{780, 450};
// The picture is on the left, and the words and the button are in a column on the right.
constexpr float pictureX = -210;
// The halo behind the picture is 290 wide and ends at -65, so the column starts 35 to the right of
// it.
constexpr float columnLeft = -30;
constexpr float columnWidth = 384;
// Positions are those of an object's middle: -30 + 192 = 162. The column ends at 354, which is 36
// short of the card's edge.
constexpr float columnX = columnLeft + columnWidth / 2;
constexpr float buttonY = -154;

popUp& buildFrame(Object& scene) {
    Object& canvas = kit::canvas(scene, "popUps", kit::Layer::popUps);
    canvas.add<uiTauchDelegate>();
    Object& root = canvas.addChild("popUp").stretched().hidden();
    root.add<YieldsToGoals>().switcher = scene.getBelow<animateMenuPanels>();
    auto& frame = root.add<popUp>();
    // Hidden itself and outside `root`, so waiting contents stay unseen while the pop-up is open.
    frame.pool = canvas.addChild("pool").hidden();

    auto& outside = kit::modal(root, "outside").add<Button>();
    // Lighter than others, as it usually lies on the panels' backdrop.
    outside.object().get<Fill>()->color.a = 0.4F;
    // The button fills the screen, so a press effect would show the edges of the backdrop.
    outside.pressedScale = 1;
    outside.onClick.add(&frame, &popUp::hidePopUp);

    // A sibling that lies over `outside` and stops taps, so a tap on the card doesn't close the
    // pop-up.
    Object& card = kit::box(root, "window", "cardWhite", cardSize).object().at(0, -10);
    kit::popsIn(card);
    // An empty, stretched place for contents. These are stretched as well, so they take the card's
    // size once they hang here.
    frame.inner = card.addChild("inner").stretched();
    frame.btn = kit::closeButton(card);
    frame.hasMoneyWrap = kit::box(card, "coins", "pill", {380, 58}).object().anchored(anchor::top);
    frame.hasMoneyTxt = kit::label(*frame.hasMoneyWrap, "label", {340, 44}, 24);
    frame.hasMoneyTxt->object().at(0, kit::lip);
    return frame;
}

Text& columnText(Object& card, std::string name, float y, float height, int fontSize) {
    Text& text = kit::label(card, std::move(name), {columnWidth, height}, fontSize);
    text.object().at(columnX, y);
    text.alignment = anchor::left;
    return text;
}

template <class Contents>
Contents& addContents(popUp& frame, std::string name) {
    Object& card = frame.pool->addChild(std::move(name)).stretched();
    auto& contents = card.add<Contents>();
    contents.popUp = frame;

    Image& halo = kit::picture(card, "halo", "ui/circle");
    halo.color = kit::sky;
    halo.object().sized(290, 290).at(pictureX, kit::lip);
    // A child of the halo, so moving the halo takes the picture along.
    contents.sprite = kit::pictureFrame(halo.object(), "picture", {210, 210});
    contents.nameTxt = columnText(card, "name", 150, 60, 36);
    contents.nameTxt->wraps = false;
    contents.discTxt = columnText(card, "description", 20, 180, 26);
    // Overrides the alignment from `columnText`, so a short description starts at the top of its
    // space.
    contents.discTxt->alignment = anchor::topLeft;
    return contents;
}

/// `faces` are the button's, by situation.
template <class Contents>
Contents& addStoreContents(popUp& frame, std::string name, const std::vector<std::string>& faces) {
    auto& contents = addContents<Contents>(frame, std::move(name));
    Object& card = contents.object();
    contents.priceColors = priceColors;
    contents.priceTxt = priceLabel(card, "price", 120, 32);
    // The coin hangs 45 to the left of the price, so the offset of 106 less half the width of 120
    // puts the coin's left edge 1 inside the column.
    contents.priceTxt->object().at(columnLeft + 106, buttonY + kit::lip);

    // Ends just above the button, whose top is at -154 + 38 = -116.
    Text& warning = columnText(card, "notEnoughCoins", buttonY + 54, 34, 20);
    warning.color = kit::coral;
    kit::line(warning, panelLine::notEnoughCoins);
    contents.notEnoughCoins = warning.object();

    Button& action = kit::button(card, "buy", kit::Tone::green, {210, 76});
    // Half of the width of 210 is taken off, so the button ends flush with the column, 8 to the
    // right of the price.
    action.object().at(columnLeft + columnWidth - 105, buttonY);
    // Keeps the chosen face in its own colours when the button is disabled.
    action.disabledTint = kit::white;
    contents.buyBtn = action;
    contents.buyBtnTxt = action.object().getBelow<Text>();
    contents.buyBtnSprite = action.object().get<Image>();
    // The position in `faces` is the situation's number, so the order of the names matters. The
    // grey face for a price that is too high is kept apart and doesn't shift these numbers.
    for (const auto& face : faces) {
        contents.mySituationSprite.push_back(assets().sprite("ui/button" + face));
    }
    contents.tooDearSprite = assets().sprite("ui/buttonGrey");
    return contents;
}

void addPlayerSlots(createItemPopUp& toy) {
    // Six slots of 88 take at least 528 in a view of 284, so the row scrolls sideways.
    constexpr int slotCount = 6;
    constexpr Vec2 slotSize{88, 92};
    constexpr float width = 284;
    Object& card = toy.object();
    kit::heading(card, "playersHeading", panelLine::whoComesToPlay, {width, 34}, 20)
        .object()
        .at(pictureX, -78);
    toy.charaRect =
        kit::scrollView(card, "players", {width, slotSize.y}, RowLayout::Direction::across);
    // The row's lower edge is at -146 - 46 = -192, level with that of the buy button.
    toy.charaRect->object().parent()->at(pictureX, -146);
    toy.charaRect->content->add<RowLayout>(10.0F);
    toy.iconSprite = assets().sprite("ui/card");
    toy.charaDefaultSprite = assets().sprite("ui/cardLocked");

    for (int i = 0; i < slotCount; ++i) {
        Image& wrap = kit::box(*toy.charaRect->content, fmt::format("slot{}", i), "card", slotSize);
        // The question mark is smaller than any character, who therefore covers it.
        kit::picture(wrap.object(), "unknown", "ui/icon/question").object().sized(34, 34);
        Image& portrait = kit::pictureFrame(wrap.object(), "portrait", {70, 74});
        portrait.object().at(0, kit::lip + 2);
        toy.chara.push_back({wrap, portrait});
    }
}

void addToyPopUp(popUp& frame) {
    auto& toy = addStoreContents<createItemPopUp>(frame, "toy", {"Green", "Blue", "Coral"});
    // Makes room for the row of players: the first size is the picture's, and after `parent()` the
    // calls apply to the halo, which now ends at -47, above the heading.
    toy.sprite->object().sized(190, 190).parent()->sized(230, 230).at(pictureX, 68);
    // Shorter than the common description, so its top at 68 stays below the chip for the side.
    toy.discTxt->object().sized(columnWidth, 140).at(columnX, -2);

    toy.inOrOutSideSprite = kit::box(toy.object(), "side", "chip", {130, 34});
    Object& side = toy.inOrOutSideSprite->object().at(columnLeft + 65, 98);
    toy.inOrOutSideTxt = kit::label(side, "label", {120, 34}, 20);
    toy.inOrOutSideTxt->color = kit::white;
    addPlayerSlots(toy);
}

// References into the strip that `addFact` built, for the caller to store in its contents.
struct Fact {
    Image& icon;
    Text& value;
};

/// A strip under the description: a caption over a value, beside an icon.
Fact addFact(popUpContents& contents, int captionLine) {
    constexpr Vec2 wordsSize{280, 34};
    // Shrinks the description so that it ends at 7, just above the strip, whose top is at 2.
    contents.discTxt->object().sized(columnWidth, 110).at(columnX, 62);
    Object& strip = kit::box(contents.object(), "fact", "well", {columnWidth, 80}).object();
    strip.at(columnX, -38);
    Text& caption = kit::heading(strip, "caption", captionLine, wordsSize, 18);
    caption.color = kit::softCocoa;
    caption.object().at(40, 16);
    Text& value = kit::label(strip, "value", wordsSize, 24);
    value.alignment = anchor::left;
    value.object().at(40, -13);
    Image& icon = kit::pictureFrame(strip, "icon", {64, 64});
    icon.object().at(-146, 0);
    return {icon, value};
}

void addFoodPopUp(popUp& frame) {
    auto& food =
        addStoreContents<createFoodPopUp>(frame, "food", {"Green", "Grey", "Grey", "Grey"});
    const Fact pay = addFact(food, panelLine::eachGuestPays);
    // The picture is the same for all food, so the contents receive the value alone.
    pay.icon.sprite = assets().sprite("festive/coins");
    food.payTxt = pay.value;
}

void addFriendPopUp(popUp& frame) {
    // Uses `addContents` directly, so there is no price and no buy button. The share button takes
    // the full width of the column at the same height instead.
    auto& book = addContents<createCharaPopUp>(frame, "friend");
    const Fact favourite = addFact(book, panelLine::favouriteToy);
    book.toySprite = favourite.icon;
    book.toyTxt = favourite.value;
    book.shareBtn = kit::button(book.object(), "share", kit::Tone::yellow, {columnWidth, 76}, 26);
    book.shareBtnTxt = book.shareBtn->object().at(columnX, buttonY).getBelow<Text>();
}

}  // namespace

void buildPopUps(Object& scene) {
    popUp& frame = buildFrame(scene);
    addToyPopUp(frame);
    // The goods need nothing beyond the common store layout, so they have no function of their
    // own.
    addStoreContents<createItemPopUpFor2>(frame, "goods", {"Green", "Blue", "Grey", "Grey"});
    addFoodPopUp(frame);
    addFriendPopUp(frame);
}

// `width` doesn't include the coin, which hangs to the left of the text, so callers must keep that
// room free. At font size 32 the coin is 40 wide with its middle at -25, and so reaches 45 beyond
// the text's left edge.
Text& priceLabel(Object& parent, std::string name, float width, int fontSize) {
    const float coinSize = float(fontSize) * 1.25F;
    Text& text = kit::label(parent, std::move(name), {width, float(fontSize) * 1.6F}, fontSize);
    text.alignment = anchor::left;
    text.wraps = false;
    Object& coin = kit::picture(text.object(), "coin", "ui/icon/coin").object();
    coin.sized(coinSize, coinSize).anchored(anchor::left).at(-coinSize / 2 - 5, 0);
    return text;
}

}  // namespace poyorin
