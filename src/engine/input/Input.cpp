/*
 * Turns queued platform events into calls on the handlers of scene objects, and into a list of
 * touches for code that reads them directly. A dispatch takes events until one has to wait for the
 * next, then rebuilds the list. A press fixes the target and the handlers that will hear its
 * release; later events for that pointer turn it into a drag or end it. Touches that began on a
 * widget stay off the list, and the wheel, turned away from widgets, joins it as a pinch of two
 * made-up touches.
 */
#include "engine/input/Input.h"

#include <utility>

#include "engine/Application.h"
#include "engine/input/TapArea.h"
#include "engine/widgets/Canvas.h"

namespace engine {
namespace {

template <class Handler>
std::vector<Ref<Handler>> liveHandlersOn(const Object& object) {
    std::vector<Ref<Handler>> handlers;
    for (const auto& component : object.components()) {
        auto* handler = dynamic_cast<Handler*>(component.get());
        if (handler && component->isLive()) handlers.emplace_back(handler);
    }
    return handlers;
}

// An object whose handlers are not live is passed over, so that one further up may hear instead.
template <class Handler>
std::vector<Ref<Handler>> nearestHandlers(const Object* object) {
    for (; object; object = object->parent()) {
        if (auto handlers = liveHandlersOn<Handler>(*object); !handlers.empty()) return handlers;
    }
    return {};
}

template <class Handler, class... Args>
void tell(const std::vector<Ref<Handler>>& handlers, void (Handler::*message)(Args...),
          Args... args) {
    for (const auto& handler : handlers) {
        // Looked at just before each call, as an earlier handler may have destroyed this one.
        if (handler) guarded("Input", [&] { (handler.get()->*message)(args...); });
    }
}

}  // namespace

Object* Input::objectAt(Vec2 point) {
    if (Object* widget = Canvas::widgetAt(point)) return widget;
    const TapArea* area = TapArea::at(point);
    return area ? &area->object() : nullptr;
}

void Input::dispatch() {
    backKey_ = false;
    // An ended pointer outlives its dispatch so that the list shows the end once, and goes at the
    // start of the next.
    std::erase_if(pointers_, [](const Pointer& p) { return p.touch.phase == TouchPhase::ended; });
    for (Pointer& pointer : pointers_) pointer.touch.phase = TouchPhase::stationary;
    while (!queue_.empty() && handle(queue_.front())) queue_.pop_front();
    listTouches();
}

bool Input::handle(const platform::InputEvent& event) {
    using Kind = platform::InputEvent::Kind;
    // A second back key in the same dispatch returns false and stays queued, so two quick presses
    // count as two.
    if (event.kind == Kind::backKey) return !std::exchange(backKey_, true);
    if (event.kind == Kind::wheel) {
        turnWheel(event.position, event.wheel);
        return true;
    }

    const auto pointer = std::ranges::find(pointers_, event.pointer, &Pointer::id);
    if (pointer == pointers_.end()) {
        if (event.kind == Kind::down) press(event.pointer, event.position);
        return true;
    }
    // Each phase of a touch is seen for a frame, however fast the finger is.
    const TouchPhase phase = pointer->touch.phase;
    if (phase == TouchPhase::began || phase == TouchPhase::ended) return false;
    // A move and an up queued together thus take two dispatches. The waiting event holds back
    // those behind it, other pointers' too, which keeps their order.
    if (event.kind == Kind::up && phase == TouchPhase::moved) return false;
    // An up may bring a new position as well, and that last step can still turn the press into a
    // drag.
    move(*pointer, event.position);
    if (event.kind == Kind::up) release(*pointer);
    return true;
}

void Input::press(int id, Vec2 position) {
    Pointer pointer;
    pointer.id = id;
    pointer.start = pointer.touch.position = position;
    pointer.isOnWidget = Canvas::widgetAt(position) != nullptr;
    pointer.target = objectAt(position);
    for (Pointer& other : pointers_) {
        const bool isPinch = !other.isOnWidget && !pointer.isOnWidget;
        // Two pointers off the widgets make a pinch, so neither ends as a tap.
        if (isPinch) other.mayTap = pointer.mayTap = false;
    }
    for (const Object* object = pointer.target.get(); object; object = object->parent()) {
        for (const auto& handler : liveHandlersOn<PressHandler>(*object)) {
            pointer.pressed.push_back(handler);
        }
    }
    pointers_.push_back(pointer);
    tell(pointer.pressed, &PressHandler::onPointerDown);
}

void Input::move(Pointer& pointer, Vec2 position) const {
    const Vec2 delta = position - pointer.touch.position;
    if (delta == Vec2{}) return;
    pointer.touch = {position, TouchPhase::moved};
    // Measured from the start of the press, so a slow drift adds up. Only the step that crosses
    // the threshold reaches onDrag, not the distance before it.
    if (!pointer.isDragging && distance(position, pointer.start) > dragThreshold) {
        pointer.isDragging = true;
        pointer.mayTap = false;
        pointer.dragged = nearestHandlers<DragHandler>(pointer.target.get());
        tell(pointer.pressed, &PressHandler::onPressSlid);
        tell(pointer.dragged, &DragHandler::onDragBegin);
    }
    tell(pointer.dragged, &DragHandler::onDrag, delta);
}

void Input::release(Pointer& pointer) {
    pointer.touch.phase = TouchPhase::ended;
    tell(pointer.dragged, &DragHandler::onDragEnd);
    tell(pointer.pressed, &PressHandler::onPointerUp);
    if (!pointer.mayTap || !pointer.target || !pointer.target->isActive()) return;

    // A dialog may have opened over the target since the press.
    const auto handlers = nearestHandlers<TapHandler>(pointer.target.get());
    const Object* cover = Canvas::widgetAt(pointer.start);
    // Comparing handlers rather than objects lets a tap through when the cover is, say, a new
    // child of the same button.
    if (!cover || nearestHandlers<TapHandler>(cover) == handlers)
        tell(handlers, &TapHandler::onTap);
}

void Input::cancelPointers() {
    queue_.clear();
    // Those still down hear the end of their drag and press, but no tap.
    for (Pointer& pointer : std::exchange(pointers_, {})) {
        pointer.mayTap = false;
        if (pointer.touch.phase != TouchPhase::ended) release(pointer);
    }
    wheelPinch_.reset();
    touches_.clear();
}

void Input::turnWheel(Vec2 position, float notches) {
    constexpr float firstSpread = 200;
    constexpr float zoomPerNotch = 1.12F;
    if (const Object* widget = Canvas::widgetAt(position)) {
        return tell(nearestHandlers<DragHandler>(widget), &DragHandler::onWheel, notches);
    }
    if (!wheelPinch_) wheelPinch_ = {position, firstSpread, firstSpread};
    // One notch takes a spread of 200 to 224; the limits are 50 and 800. Further notches move the
    // target of a pinch under way, whose center stays put.
    wheelPinch_->targetSpread =
        std::clamp(wheelPinch_->targetSpread * std::pow(zoomPerNotch, notches), firstSpread / 4,
                   firstSpread * 4);
}

void Input::listTouches() {
    touches_.clear();
    for (const Pointer& pointer : pointers_) {
        if (!pointer.isOnWidget) touches_.push_back(pointer.touch);
    }
    // Real touches off the widgets take over from the wheel.
    if (!touches_.empty()) wheelPinch_.reset();
    if (wheelPinch_) pinchByWheel();
}

void Input::pinchByWheel() {
    WheelPinch& pinch = *wheelPinch_;
    if (pinch.phase == TouchPhase::moved) {
        // Each dispatch covers 35% of what is left: from 200 towards 224, the first step gives
        // 208.4. Within half a unit the pinch ends.
        pinch.spread = std::lerp(pinch.spread, pinch.targetSpread, 0.35F);
        if (std::abs(pinch.spread - pinch.targetSpread) < 0.5F) pinch.phase = TouchPhase::ended;
    }
    const Vec2 half{pinch.spread / 2, 0};
    // Listed before the reset below, so that the ended phase is seen too.
    touches_ = {{pinch.center - half, pinch.phase}, {pinch.center + half, pinch.phase}};
    if (pinch.phase == TouchPhase::ended) return wheelPinch_.reset();
    pinch.phase = TouchPhase::moved;
}

Input& input() {
    return app().state<Input>();
}

}  // namespace engine
