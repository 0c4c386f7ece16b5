#pragma once

#include "scenes/kit/Kit.h"
#include "ui/menu/menuPanel.h"
#include "ui/menu/menuPanelIcons.h"

/// The pieces that the menu's panels share.
namespace poyorin::kit {

inline constexpr Vec2 panelSize{1140, 640};

/// A new always-active object on the panels' canvas, for a panel's component.
Object& panelHolder(Object& scene, std::string name);

/// Gives a panel its hidden `wrap`, which has a `PanelInner`, and a window with a title and a
/// close button, and hands it to the switcher. Returns the window.
///
///     auto& panel = kit::panelHolder(scene, "stories").add<storyPanel>();
///     Object& window = kit::panelFrame(panel, panelName::story, titleLine);
Object& panelFrame(menuPanel& panel, panelName type, int titleLine, Vec2 size = panelSize);

/// A grid that scrolls up and down in `size`. Returns the object to add the cells to.
Object& scrollingGrid(Object& parent, std::string name, Vec2 position, Vec2 size, int columns,
                      Vec2 cellSize);

/// Makes the object of `cell` a beige card with a question mark, which a white card (`item`) with
/// a picture covers once it is revealed. `footer` is kept free below the picture.
void dressCell(IconCell& cell, Vec2 size, float footer);

/// A `menuPanelIcons` or a `menuPanelIconsSetItem`, with its button wired to `clickIcon`.
template <class Cell = menuPanelIcons>
Cell& cell(Object& grid, std::string name, Vec2 size, float footer = 0) {
    auto& result = grid.addChild(std::move(name)).add<Cell>();
    dressCell(result, size, footer);
    result.btn->onClick.add(&result, &Cell::clickIcon);
    return result;
}

/// A cocoa label that shows a line of the text table from the left.
Text& heading(Object& parent, std::string name, int line, Vec2 size, int fontSize = 26);

/// The template of the "new" badge, which sits on its parent's top right corner.
void newBadge(Object& badge);

}  // namespace poyorin::kit
