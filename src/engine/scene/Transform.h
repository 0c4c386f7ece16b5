#pragma once

#include "engine/Basics.h"

namespace engine {

/// An affine map of the plane: where the two axes and the origin go.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, turns anticlockwise, then moves.
    static Transform of(Vec2 offset, Vec2 scale = {1, 1}, float degrees = 0);

    Vec2 operator()(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
    /// The bounds of the mapped rectangle.
    Rect operator()(const Rect& rect) const;
    /// `inner` first, then this.
    Transform operator*(const Transform& inner) const;
    Transform inverse() const;
};

}  // namespace engine
