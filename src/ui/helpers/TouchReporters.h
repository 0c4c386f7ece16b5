#pragma once

#include "core/Game.h"
#include "engine/input/Handlers.h"

// Both tell the game manager that a finger is on the interface, so that the camera holds still.

namespace poyorin {

/// For a scroll view: reports while it is dragged.
class scrollRectCheckDrug : public Component, public DragHandler {
    void onDragBegin() override;
    void onDrag(Vec2 delta) override;
    void onDragEnd() override;
};

/// Reports while its object, or anything on it, is pressed.
class uiTauchDelegate : public Component, public PressHandler {
    void onPointerDown() override;
    void onPointerUp() override;
};

}  // namespace poyorin
