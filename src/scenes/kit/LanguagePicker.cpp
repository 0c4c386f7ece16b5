/*
 * Builds a row with a language drop-down on the left and a confirm button on the right, which gets
 * a reference to the drop-down. The options aren't made here: `Dropdown` receives the list, the
 * object for the rows and `buildOption` as the function that dresses a row.
 */
#include "scenes/kit/LanguagePicker.h"

#include "VornelliLangManager/components/changeLangBtn.h"
#include "VornelliLangManager/components/langageDropDown.h"
#include "engine/widgets/Dropdown.h"
#include "scenes/kit/Kit.h"

namespace poyorin::kit {
namespace {

constexpr int languageTitleLine = 220;
constexpr int changeLanguageLine = 221;
constexpr float height = 64;

Object& icon(Object& parent, const std::string& name, const std::string& sprite, float size) {
    return picture(parent, name, "ui/icon/" + sprite).object().sized(size, size);
}

// Gets a bare object and must add all that an option shows. The face is stretched, so it follows
// whatever size the grid gives the row.
void buildOption(Object& row) {
    Image& face = box(row, "face", "cardWhite", {});
    face.object().stretched();
    row.add<Button>().targetGraphic = face;
    label(row, "label", {}, 26).object().stretched(44, 8).at(0, lip);
    icon(row, "chosen", "check", 32).anchored(anchor::left).at(28, lip);
}

/// A window of its own, as the list is taller than any room beside the drop-down.
void buildList(Dropdown& dropDown) {
    // The canvas hangs below the drop-down but has a layer of its own, so the list is drawn above
    // the panel that holds the picker.
    Object& layer = canvas(dropDown.object(), "listLayer", Layer::popUps);
    Object& backdrop = modal(layer, "list").hidden();
    // The card is a child of this button, so a press effect would shrink the whole list.
    backdrop.add<Button>().pressedScale = 1;
    Object& card = window(backdrop, {640, 360}).at(0, -50);
    line(titlePlate(card), languageTitleLine);

    dropDown.list = backdrop;
    dropDown.rows = card.addChild("rows").at(0, -12);
    // Two columns of 272 and a gap of 16 make 560, which leaves 40 on either side of the card.
    dropDown.rows->add<GridLayout>(2, Vec2{272, 72}, Vec2{16, 14});
    dropDown.row = buildOption;
}

Vornelli::lang::langageDropDown& buildDropDown(Object& parent) {
    Object& face = makeButton(box(parent, "choose", "cardWhite", {290, height})).object();
    face.docked(anchor::left);
    icon(face, "globe", "globe", 34).anchored(anchor::left).at(32, lip);
    icon(face, "arrow", "down", 26).anchored(anchor::right).at(-28, lip);

    auto& dropDown = face.add<Dropdown>();
    dropDown.caption = label(face, "label", {180, 44}, 24);
    dropDown.caption->object().at(4, lip);
    buildList(dropDown);
    return face.add<Vornelli::lang::langageDropDown>();
}

}  // namespace

Object& languagePicker(Object& parent) {
    // The drop-down's 290 and the button's 140 leave a gap of 10 between them.
    Object& picker = parent.addChild("language").sized(440, height);
    auto& dropDown = buildDropDown(picker);
    Object& confirm = button(picker, "confirm", Tone::green, {140, height}, 24).object();
    confirm.docked(anchor::right).add<Vornelli::lang::changeLangBtn>().dropDown = dropDown;
    // The text found here is the label that `button` has added.
    line(*confirm.getBelow<Text>(), changeLanguageLine);
    return picker;
}

}  // namespace poyorin::kit
