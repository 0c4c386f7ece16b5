/*
 * Builds, combines and inverts affine maps, and maps rectangles to their upright bounds.
 */
#include "engine/scene/Transform.h"

#include <numbers>

namespace engine {

Transform Transform::of(Vec2 offset, Vec2 scale, float degrees) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, offset};
    const float angle = degrees * std::numbers::pi_v<float> / 180;
    const Vec2 direction{std::cos(angle), std::sin(angle)};
    return {direction * scale.x, Vec2{-direction.y, direction.x} * scale.y, offset};
}

Rect Transform::operator()(const Rect& rect) const {
    const Vec2 size = rect.size();
    // Absolute values keep turned or mirrored axes from shrinking the bounds: at 90 degrees, a
    // size of 4 by 2 becomes 0 * 4 + 1 * 2 = 2 by 1 * 4 + 0 * 2 = 4.
    return Rect::around((*this)(rect.center()),
                        {std::abs(xAxis.x) * size.x + std::abs(yAxis.x) * size.y,
                         std::abs(xAxis.y) * size.x + std::abs(yAxis.y) * size.y});
}

Transform Transform::operator*(const Transform& inner) const {
    const auto turn = [this](Vec2 axis) { return xAxis * axis.x + yAxis * axis.y; };
    return {turn(inner.xAxis), turn(inner.yAxis), (*this)(inner.origin)};
}

Transform Transform::inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    // A map that flattens the plane has no inverse, so only the move is undone.
    if (determinant == 0) return of(-origin);
    Transform result{
        Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // Chosen so that the inverse takes `origin` back to zero.
    result.origin = -result(origin);
    return result;
}

}  // namespace engine
