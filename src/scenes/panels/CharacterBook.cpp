#include "scenes/panels/CharacterBook.h"

#include "scenes/panels/PanelKit.h"
#include "scenes/panels/PanelLines.h"
#include "scenes/panels/TableSize.h"
#include "ui/characters/charaPanel.h"
#include "ui/popups/createCharaPopUp.h"

namespace poyorin {
namespace {

constexpr float headerY = 238;

void addTally(charaPanel& book, Object& window) {
    Object& well = kit::box(window, "tally", "well", {190, 54}).object().at(436, headerY);
    kit::picture(well, "icon", "ui/icon/friends").object().sized(42, 42).at(-62, 0);
    book.getCharaCount = kit::label(well, "met", {44, 44}, 28);
    book.getCharaCount->alignment = anchor::right;
    book.getCharaCount->object().at(-12, 0);
    Text& slash = kit::label(well, "slash", {24, 44}, 24);
    slash.text = "/";
    slash.object().at(23, 0);
    book.totalCharaCount = kit::label(well, "total", {44, 44}, 24);
    book.totalCharaCount->alignment = anchor::left;
    book.totalCharaCount->object().at(58, 0);
}

}  // namespace

void buildCharacterBook(Object& scene) {
    constexpr Vec2 cellSize{124, 114};
    auto& book = kit::panelHolder(scene, "friends").add<charaPanel>();
    Object& window = kit::panelFrame(book, panelName::chara, panelLine::friends);
    book.inner = book.wrap->get<PanelInner>();
    book.popUp = scene.getBelow<createCharaPopUp>();

    Text& hint = kit::heading(window, "hint", panelLine::friendsHint, {820, 44}, 24);
    book.hint = hint.object().at(-120, headerY);
    addTally(book, window);
    Object& grid = kit::scrollingGrid(window, "grid", {0, -45}, {1084, 510}, 8, cellSize);
    const int count = tableSize<status_chara>("chara");
    for (int id = 0; id < count; ++id) {
        book.icons.emplace_back(kit::cell(grid, fmt::format("friend{}", id), cellSize));
    }
}

}  // namespace poyorin
