/*
 * Shows the stored frames in turn from one timer routine, which a new start replaces; ticks that
 * fall in stopped game time change nothing, so play resumes at the frame that was due.
 */
#include "field/paraparaAnime.h"

#include "core/gameManager.h"
#include "engine/graphics/SpriteRenderer.h"

namespace poyorin {

void paraparaAnime::_startAnime(std::vector<SpriteRef> sprite, float speed,
                                int interValRoopMaxCount, float _interval) {
    if (sprite.empty()) return;
    frames_ = std::move(sprite);
    cyclesPerGroup_ = interValRoopMaxCount;
    rest_ = _interval;
    cyclesDone_ = 0;
    animationCount = 0;
    nextRest_ = 0;
    animation_.stop();
    animation_ = run(loop(speed, [this] { showNextFrame(); }));
}

void paraparaAnime::_stopAnime(SpriteRef defaultSprite) {
    animation_.stop();
    render->sprite = std::move(defaultSprite);
}

Routine paraparaAnime::loop(float waitTime, Action action) {
    for (;;) {
        co_await seconds(nextRest_);
        action();
        co_await seconds(waitTime);
    }
}

void paraparaAnime::showNextFrame() {
    if (gameManager::instance->isStopTime) return;
    render->sprite = frames_[animationCount];
    if (++animationCount < frames_.size()) {
        if (cyclesDone_ < cyclesPerGroup_) nextRest_ = 0;
        return;
    }
    animationCount = 0;
    // Counts a cycle as its last frame appears: with two cycles per group, the second sets the
    // rest, which the timer waits out after that frame's own time. A zero `rest_` skips the
    // counting.
    if (rest_ != 0 && ++cyclesDone_ >= cyclesPerGroup_) {
        nextRest_ = rest_;
        cyclesDone_ = 0;
    }
}

}  // namespace poyorin
