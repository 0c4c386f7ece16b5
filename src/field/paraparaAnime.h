#pragma once

#include "core/Game.h"
#include "engine/graphics/Sprite.h"

namespace poyorin {

/// A flip-book. It holds its frame while game time is stopped.
class paraparaAnime : public Component {
public:
    Ref<SpriteRenderer> render;

    /// Shows a frame every `speed` seconds and rests for `_interval` seconds after every
    /// `interValRoopMaxCount` cycles. Without frames, whatever runs goes on.
    void _startAnime(std::vector<SpriteRef> sprite, float speed, int interValRoopMaxCount,
                     float _interval);
    void _stopAnime(SpriteRef defaultSprite);

private:
    /// The frame timer.
    Routine loop(float waitTime, Action action);
    void showNextFrame();

    Routine animation_;
    std::vector<SpriteRef> frames_;
    int cyclesPerGroup_ = 0;
    float rest_ = 0;
    int cyclesDone_ = 0;
    std::size_t animationCount = 0;
    float nextRest_ = 0;
};

}  // namespace poyorin
