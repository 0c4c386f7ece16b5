#pragma once

#include "engine/input/Handlers.h"
#include "engine/widgets/Widget.h"

namespace engine {

/// Raises `onClick` for a tap on its object's rectangle, or on a descendant that takes taps.
class Button : public Widget, public TapHandler, public PressHandler {
public:
    Button() { takesTaps = true; }

    Event<> onClick;
    bool interactable = true;
    /// The graphic that stands for the button, for code that changes its picture.
    Ref<Graphic> targetGraphic;
    /// The scale that the button gives way to when it is pressed.
    float pressedScale = 0.93F;
    /// Applied to the button and all on it while it is not interactable.
    Color disabledTint{0.82F, 0.82F, 0.82F, 1};

    void restyle(PaintState& state, const Rect& rect) const override;

private:
    void onTap() override;
    void onPointerDown() override { isPressed_ = interactable; }
    void onPointerUp() override { isPressed_ = false; }
    void onPressSlid() override { isPressed_ = false; }
    void onUpdate() override;
    void onDisable() override;

    bool isPressed_ = false;
    float give_ = 0;
};

}  // namespace engine
