/*
 * Builds the panel of friends: a window with a tally, a hint and a scrolling grid that has a cell
 * for each entry of the "chara" table. The panel switcher and the pop-ups must be in the scene
 * already, because this code looks both up there.
 */
#include "scenes/panels/CharacterBook.h"

#include "scenes/panels/PanelKit.h"
#include "scenes/panels/PanelLines.h"
#include "scenes/panels/TableSize.h"
#include "scenes/rewards/Festive.h"
#include "ui/characters/charaPanel.h"
#include "ui/popups/createCharaPopUp.h"

namespace poyorin {

void buildCharacterBook(Object& scene) {
    constexpr Vec2 cellSize{124, 120};
    auto& book = kit::panelHolder(scene, "friends").add<charaPanel>();
    Object& window = kit::panelFrame(book, panelName::chara, panelLine::friends);
    // `wrap` is set by `panelFrame`, which also adds the `PanelInner`, so this can't come earlier.
    book.inner = book.wrap->get<PanelInner>();
    book.popUp = scene.getBelow<createCharaPopUp>();

    kit::bunting(window);
    const kit::Tally tally = kit::tally(window, "friends");
    book.getCharaCount = tally.count;
    book.totalCharaCount = tally.total;

    // It stands in the gap that the last row leaves.
    Text& hint = kit::line(kit::label(window, "hint", {250, 100}, 22), panelLine::friendsHint);
    hint.color = kit::softCocoa;
    book.hint = hint.object().at(402, -218);
    Object& grid = kit::scrollingGrid(window, "grid", {0, -26}, {1084, 534}, 8, cellSize);
    const int count = tableSize<status_chara>("chara");
    for (int id = 0; id < count; ++id) {
        // Cells are added in order of id, so a cell's index in `icons` is its character's id.
        book.icons.emplace_back(kit::cell(grid, fmt::format("friend{}", id), cellSize));
    }
}

}  // namespace poyorin
