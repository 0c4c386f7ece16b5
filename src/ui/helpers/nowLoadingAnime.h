#pragma once

#include "core/Game.h"

namespace poyorin {

/// Spins a loading mark clockwise.
class nowLoadingAnime : public Component {
    static constexpr float degreesPerSecond = 80;

    void onUpdate() override { object().rotation -= degreesPerSecond * frameTime(); }
};

}  // namespace poyorin
