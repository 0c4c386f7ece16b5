#pragma once

#include "core/Game.h"

namespace poyorin {

/// Fades a sprite in and out for as long as it is enabled.
class brinkObject : public Component {
public:
    Ref<SpriteRenderer> render;
    /// Seconds that a fade from 0 to 1 would take.
    float animeTime = 1;
    /// Seconds between two blinks.
    float interval = 0;
    float minAlpha = 0;
    float maxAlpha = 1;

private:
    void onEnable() override { run(blink()); }
    void onDisable() override { stopAllRoutines(); }
    Routine blink();
};

}  // namespace poyorin
