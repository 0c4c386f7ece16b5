#pragma once

#include <deque>
#include <optional>

#include "engine/input/Handlers.h"
#include "engine/scene/Object.h"
#include "platform/InputEvent.h"

namespace engine {

enum class TouchPhase { began, moved, stationary, ended };

struct Touch {
    /// On the screen.
    Vec2 position;
    TouchPhase phase = TouchPhase::began;
};

/// Turns the host's input events into taps, drags and touches.
/// A pointer goes to the topmost widget under it or, where there is none, to the world.
class Input {
public:
    /// How far a pointer may stray and still make a tap, in screen units.
    float dragThreshold = 10;

    /// The fingers on the world in this frame, oldest first. The wheel shows up as a pinch.
    const std::vector<Touch>& touches() const { return touches_; }
    bool wasBackKeyReleased() const { return backKey_; }

    /// The widget or the world object that a press at this point lands on; null for neither.
    static Object* objectAt(Vec2 point);

    void post(const platform::InputEvent& event) { queue_.push_back(event); }
    /// Delivers what was posted; once a frame.
    void dispatch();
    /// Lifts every finger without a tap.
    void cancelPointers();

private:
    struct Pointer {
        int id = 0;
        Vec2 start;
        Touch touch;
        bool isOnWidget = false;
        bool isDragging = false;
        bool mayTap = true;
        Ref<Object> target;
        std::vector<Ref<PressHandler>> pressed;
        std::vector<Ref<DragHandler>> dragged;
    };

    struct WheelPinch {
        Vec2 center;
        float spread = 0;
        float targetSpread = 0;
        TouchPhase phase = TouchPhase::began;
    };

    /// False when the event has to wait for the next frame.
    bool handle(const platform::InputEvent& event);
    void press(int id, Vec2 position);
    void move(Pointer& pointer, Vec2 position) const;
    static void release(Pointer& pointer);
    void turnWheel(Vec2 position, float notches);
    void listTouches();
    void pinchByWheel();

    std::deque<platform::InputEvent> queue_;
    std::vector<Pointer> pointers_;
    std::vector<Touch> touches_;
    std::optional<WheelPinch> wheelPinch_;
    bool backKey_ = false;
};

Input& input();

}  // namespace engine
