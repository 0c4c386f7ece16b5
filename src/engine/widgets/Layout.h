#pragma once

#include "engine/scene/Object.h"

namespace engine {

/// Places the active children of its object every frame, from the top left, and sizes the object
/// to hold them. Children keep their own sizes.
class Layout : public Component {
public:
    Vec2 spacing;
    Vec2 padding;

    /// For code that needs the result before the frame ends.
    void arrange();

private:
    /// Returns the size that the children take.
    virtual Vec2 place(const std::vector<Object*>& children) const = 0;
    void onLateUpdate() override { arrange(); }

protected:
    void put(Object& child, Vec2 fromTopLeft) const;
};

/// Rows of equal cells.
class GridLayout : public Layout {
public:
    GridLayout(int columnCount, Vec2 cellSize, Vec2 gaps);

    int columns;
    Vec2 cell;

private:
    Vec2 place(const std::vector<Object*>& children) const override;
};

/// One row from left to right, or one column from the top, centred across.
class RowLayout : public Layout {
public:
    enum class Direction { across, down };

    explicit RowLayout(float gap, Direction rowDirection = Direction::across);

    Direction direction;

private:
    Vec2 place(const std::vector<Object*>& children) const override;
};

}  // namespace engine
