#pragma once

#include "engine/input/Handlers.h"
#include "engine/widgets/Canvas.h"

namespace engine {

/// A window on a larger `content`, moved by dragging, flinging and the wheel.
/// The content is docked at the top left, so its local position is (0, 0) at the start.
class ScrollView : public Mask, public DragHandler {
public:
    ScrollView() { takesTaps = true; }

    Ref<Object> content;
    bool horizontal = false;
    bool vertical = false;
    /// If set, it is stretched and moved along its parent to show which part is in view.
    Ref<Object> thumb;

    /// From (0, 0) at the top left of the content to (1, 1) at its far end.
    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 position);
    void stopMovement() { velocity_ = {}; }
    bool isAtRest() const;

private:
    void onDragBegin() override;
    void onDrag(Vec2 delta) override;
    void onDragEnd() override { isDragging_ = false; }
    void onWheel(float notches) override;
    void onLateUpdate() override;
    void onDisable() override;

    /// How far the content can move, signed as its position is.
    Vec2 travel() const;
    Vec2 overshoot() const;
    Vec2 alongAxes(Vec2 motion) const;
    void coast();
    void placeThumb() const;

    bool isDragging_ = false;
    Vec2 dragged_;
    Vec2 velocity_;
};

}  // namespace engine
