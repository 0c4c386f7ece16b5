/*
 * Repeats a fade in, a hold, a fade out and a pause until disabling the component stops the
 * routine.
 */
#include "field/brinkObject.h"

#include "engine/graphics/SpriteRenderer.h"

namespace poyorin {

Routine brinkObject::blink() {
    constexpr float tick = 0.05F;
    constexpr float hold = 0.5F;
    // With an `animeTime` of 1 each tick changes alpha by 0.05.
    const float change = tick / animeTime;
    for (;;) {
        for (float alpha = minAlpha; alpha < maxAlpha; alpha += change) {
            render->color.a = alpha;
            co_await seconds(tick);
        }
        // The steps may stop short of the limit, so it is set exactly.
        render->color.a = maxAlpha;
        co_await seconds(hold);
        for (float alpha = maxAlpha; alpha >= minAlpha; alpha -= change) {
            render->color.a = alpha;
            co_await seconds(tick);
        }
        render->color.a = minAlpha;
        co_await seconds(interval);
    }
}

}  // namespace poyorin
