/*
 * Shrinks a pressed button at once, springs it back over 0.12 seconds, and drops taps while it is
 * not interactable.
 */
#include "engine/widgets/Button.h"

#include "engine/Application.h"
#include "engine/graphics/Painter.h"

namespace engine {

void Button::restyle(PaintState& state, const Rect& rect) const {
    if (!interactable) state.tint = state.tint * disabledTint;
    if (give_ == 0) return;
    const float scale = std::lerp(1.0F, pressedScale, give_);
    // The offset keeps the centre in place: at scale 0.9, a centre of 100 goes to 10 + 90.
    state.transform = state.transform * Transform::of(rect.center() * (1 - scale), {scale, scale});
}

void Button::onTap() {
    if (interactable) onClick();
}

void Button::onUpdate() {
    constexpr float springBackTime = 0.12F;
    give_ = isPressed_ ? 1 : std::max(0.0F, give_ - frameTime() / springBackTime);
}

void Button::onDisable() {
    isPressed_ = false;
    give_ = 0;
}

}  // namespace engine
