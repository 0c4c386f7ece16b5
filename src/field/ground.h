#pragma once

#include "core/Game.h"

namespace poyorin {

/// Waypoints in world units. None may be (0, 0), which a walker takes for "no target".
using Route = std::vector<Vec2>;

/// Puts an object on the ground, in front of all that stands further up the screen.
inline void standAt(Object& object, Vec2 position) {
    constexpr float depthPerUnit = 0.02F;
    object.setPosition(position);
    object.setZ(position.y * depthPerUnit);
}

/// One frame of a walk at `speed` units a second. It ends on the target, never beyond.
inline void stepTowards(Object& walker, Vec2 target, float speed) {
    const Vec2 way = target - walker.position();
    const float left = way.length();
    const float stride = speed * frameTime();
    standAt(walker, left > stride ? walker.position() + way * (stride / left) : target);
}

}  // namespace poyorin
