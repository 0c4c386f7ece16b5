#pragma once

#include "platform/Geometry.h"

namespace platform {

/// What the host reports of the player's hands.
struct InputEvent {
    enum class Kind { down, move, up, wheel, backKey };

    Kind kind = Kind::move;
    Vec2 position;
    /// Tells fingers apart; never negative.
    int pointer = 0;
    /// Notches turned away from the player.
    float wheel = 0;
};

}  // namespace platform
