/*
 * Measures and places the active children of an object. `arrange` settles nested layouts first and
 * hands the children to `place`, which positions each through `put` and returns the size they
 * take. The object is then sized to that plus padding on both sides.
 */
#include "engine/widgets/Layout.h"

#include <algorithm>

namespace engine {

void Layout::arrange() {
    std::vector<Object*> children;
    for (const auto& child : object().children()) {
        if (!child->isActiveSelf()) continue;
        // A nested layout needs its new size before a row measures it.
        if (auto* nested = child->get<Layout>()) nested->arrange();
        children.push_back(child.get());
    }
    object().sized(children.empty() ? Vec2{} : place(children) + padding * 2);
}

void Layout::put(Object& child, Vec2 fromTopLeft) const {
    const Vec2 corner = padding + fromTopLeft;
    child.anchored(anchor::topLeft);
    // Offsets count downward but positions grow upward, hence the negated y.
    child.localPosition = Vec2{corner.x, -corner.y} - child.rect().at(anchor::topLeft);
}

GridLayout::GridLayout(int columnCount, Vec2 cellSize, Vec2 gaps)
    : columns(columnCount), cell(cellSize) {
    spacing = gaps;
}

Vec2 GridLayout::place(const std::vector<Object*>& children) const {
    const Vec2 pitch = cell + spacing;
    // A grid of no columns still lays its children out, in one.
    const int perRow = std::max(columns, 1);
    int index = 0;
    for (Object* child : children) {
        const int row = index / perRow;
        put(child->sized(cell), pitch * Vec2{float(index % perRow), float(row)});
        ++index;
    }
    // Rounds up: 7 children at 3 per row give (7 + 2) / 3 = 3 rows.
    const int rows = (index + perRow - 1) / perRow;
    return pitch * Vec2{float(perRow), float(rows)} - spacing;
}

RowLayout::RowLayout(float gap, Direction rowDirection) : direction(rowDirection) {
    spacing = {gap, gap};
}

Vec2 RowLayout::place(const std::vector<Object*>& children) const {
    // A column is a row with the axes swapped.
    const auto turned = [this](Vec2 v) {
        return direction == Direction::down ? Vec2{v.y, v.x} : v;
    };
    float thickness = 0;
    for (const Object* child : children) {
        thickness = std::max(thickness, turned(child->frame.size).y);
    }
    float length = 0;
    for (Object* child : children) {
        const Vec2 size = turned(child->frame.size);
        // Centres across: a child of 20 in a thickness of 50 starts at 15.
        put(*child, turned({length, (thickness - size.y) / 2}));
        length += size.x + spacing.x;
    }
    // The loop adds a gap after the last child too. `arrange` passes at least one child, so there
    // is one to take off.
    return turned({length - spacing.x, thickness});
}

}  // namespace engine
