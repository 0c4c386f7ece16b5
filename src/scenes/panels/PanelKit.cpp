/*
 * Puts together the parts that menu panels share, below the object of the panel switcher. The
 * order of calls matters: `panelHolder` makes the object, the caller adds its panel component, and
 * `panelFrame` then builds the window and registers it. The grid and cell helpers fill that window
 * afterwards.
 */
#include "scenes/panels/PanelKit.h"

#include "engine/assets/Assets.h"
#include "scenes/panels/PanelLines.h"
#include "ui/helpers/TouchReporters.h"
#include "ui/menu/NewBadge.h"
#include "ui/menu/animateMenuPanels.h"

namespace poyorin::kit {

Object& panelHolder(Object& scene, std::string name) {
    return scene.getBelow<animateMenuPanels>()->object().addChild(std::move(name)).stretched();
}

Object& panelFrame(menuPanel& panel, panelName type, int titleLine, Vec2 size) {
    // This child is hidden and not the panel's own object, so the panel component stays active
    // while its window is closed.
    Object& inner = panel.object().addChild("inner").stretched().hidden();
    inner.add<PanelInner>();
    Object& card = window(inner, size).at(0, -16);
    line(titlePlate(card), titleLine);

    panel.type = type;
    panel.wrap = inner;
    panel.backBtn = closeButton(card);
    // Searches upwards, so the panel must lie below the switcher, as it does in a holder from
    // `panelHolder`.
    panel.animateMenuPanels = panel.object().getAbove<animateMenuPanels>();
    *panel.animateMenuPanels->slotOf(type) = inner;
    return card;
}

Object& scrollingGrid(Object& parent, std::string name, Vec2 position, Vec2 size, int columns,
                      Vec2 cellSize) {
    // Room for the badges, which overhang their cells.
    constexpr float margin = 10;
    ScrollView& view = scrollView(parent, std::move(name), size, RowLayout::Direction::down);
    // Moves the area around the view, which carries the scroll bar along.
    view.object().parent()->at(position);
    view.object().add<scrollRectCheckDrug>();
    const float spare = size.x - 2 * margin - float(columns) * cellSize.x;
    // Shares the spare width among the gaps and uses the same gap between rows. With a width of
    // 1084 and 8 columns of 124, 72 is spare and the gap is about 10.3. The `max` prevents a
    // division by zero for a single column.
    const float gap = spare / float(std::max(columns - 1, 1));
    view.content->add<GridLayout>(columns, cellSize, Vec2{gap, gap}).padding = {margin, margin};
    return *view.content;
}

void dressCell(IconCell& cell, Vec2 size, float footer) {
    constexpr float inset = 14;
    Object& card = cell.object().sized(size);
    cell.iconWrap = card;
    cell.btn = makeButton(card.add<Image>(assets().sprite("ui/cardLocked")));
    // The cell starts locked, and the white tint keeps the disabled card in its own colours.
    cell.btn->interactable = false;
    cell.btn->disabledTint = white;
    picture(card, "unknown", "ui/icon/question").object().sized(52, 52).at(0, lip);

    cell.item = box(card, "item", "cardWhite", size).object().hidden();
    // A cell of 124 by 120 without a footer leaves 96 by 92 for the picture. A footer of 20 takes
    // 20 off the height and raises the picture by 10, so the free strip is all at the bottom.
    const Vec2 room = size - Vec2{2 * inset, 2 * inset + footer};
    cell.ItemSprite = pictureFrame(*cell.item, "picture", room);
    cell.ItemSprite->object().at(0, lip + footer / 2);
}

Text& heading(Object& parent, std::string name, int line, Vec2 size, int fontSize) {
    Text& text = label(parent, std::move(name), size, fontSize);
    text.alignment = anchor::left;
    // Needs the `kit::`, because the parameter `line` hides the function.
    kit::line(text, line);
    return text;
}

void newBadge(Object& badge) {
    badge.name = "new";
    badge.tagged(newBadgeTag).anchored(anchor::topRight).at(-24, -6).sized(64, 30);
    badge.add<Image>(assets().sprite("ui/badge"));
    Text& text = label(badge, "label", {60, 30}, 18);
    text.color = white;
    text.wraps = false;
    line(text, panelLine::isNew);
    popsIn(badge);
}

}  // namespace poyorin::kit
