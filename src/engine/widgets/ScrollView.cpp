/*
 * Moves the content by changing its local position, which rests between zero and `travel`.
 * Dragging moves it directly and measures a velocity; once released, `coast` lets that velocity
 * die down and pulls the content back from beyond its ends. The wheel only adds velocity.
 */
#include "engine/widgets/ScrollView.h"

#include <utility>

#include "engine/Application.h"

namespace engine {
namespace {

constexpr float friction = 5;
constexpr float springiness = 14;

}  // namespace

Vec2 ScrollView::normalizedPosition() const {
    const Vec2 range = travel();
    const Vec2 position = content->localPosition;
    return {range.x == 0 ? 0 : position.x / range.x, range.y == 0 ? 0 : position.y / range.y};
}

void ScrollView::setNormalizedPosition(Vec2 position) {
    content->localPosition = travel() * position;
    stopMovement();
}

bool ScrollView::isAtRest() const {
    return !isDragging_ && velocity_ == Vec2{} && overshoot() == Vec2{};
}

Vec2 ScrollView::travel() const {
    const Vec2 excess = content->rect().size() - object().rect().size();
    // Content goes left and up to reveal its far end, so x runs from negative to 0 and y from 0 to
    // positive. Content 500 high in a view of 200 gives a y of 300; smaller content gives 0.
    return {-std::max(excess.x, 0.0F), std::max(excess.y, 0.0F)};
}

Vec2 ScrollView::overshoot() const {
    const Vec2 range = travel();
    const Vec2 position = content->localPosition;
    return position -
           Vec2{std::clamp(position.x, range.x, 0.0F), std::clamp(position.y, 0.0F, range.y)};
}

Vec2 ScrollView::alongAxes(Vec2 motion) const {
    return {horizontal ? motion.x : 0, vertical ? motion.y : 0};
}

void ScrollView::onDragBegin() {
    isDragging_ = true;
    stopMovement();
}

void ScrollView::onDrag(Vec2 delta) {
    const float resistance = overshoot() == Vec2{} ? 1 : 0.35F;
    const Vec2 motion = alongAxes(delta) * resistance;
    content->localPosition += motion;
    dragged_ += motion;
}

void ScrollView::onWheel(float notches) {
    constexpr float distancePerNotch = 130;
    // Velocity decays at the rate `friction`, so it covers about velocity / friction in all, which
    // is 130 for one notch.
    velocity_ += alongAxes(Vec2{notches, -notches}) * (distancePerNotch * friction);
}

void ScrollView::onLateUpdate() {
    if (!isDragging_) {
        coast();
    } else if (frameTime() > 0) {
        // Averaging with the earlier velocity evens out jerky input. Motion dragged while the
        // frame time is 0 stays in `dragged_` for a later frame.
        velocity_ = (velocity_ + std::exchange(dragged_, {}) / frameTime()) / 2;
    }
    if (thumb) placeThumb();
}

void ScrollView::onDisable() {
    isDragging_ = false;
    stopMovement();
}

void ScrollView::coast() {
    const Vec2 beyond = overshoot();
    const float drag = beyond == Vec2{} ? friction : 8 * friction;
    // Cutting off slow motion lets `isAtRest` become true, as decay alone would take very long to
    // reach zero.
    velocity_ = velocity_.length() < 10 ? Vec2{} : velocity_ * std::exp(-drag * frameTime());
    // The last unit of overshoot is taken back in one step, for the same reason.
    const float pull = beyond.length() < 1 ? 1 : 1 - std::exp(-springiness * frameTime());
    content->localPosition += velocity_ * frameTime() - beyond * pull;
}

void ScrollView::placeThumb() const {
    const Vec2 view = object().rect().size();
    const Vec2 whole = view + Vec2{-travel().x, travel().y};
    const Vec2 share{view.x / whole.x, view.y / whole.y};
    const Vec2 at = normalizedPosition();
    // A view of 200 on content of 500 has a share of 0.4; at the top the thumb spans 0.6 to 1.
    // Clamping keeps it inside its parent during overshoot.
    const Vec2 start =
        (Vec2{1, 1} - share) * Vec2{std::clamp(at.x, 0.0F, 1.0F), 1 - std::clamp(at.y, 0.0F, 1.0F)};
    thumb->frame = {start, start + share, anchor::center, {}};
    thumb->setActive(travel() != Vec2{});
}

}  // namespace engine
