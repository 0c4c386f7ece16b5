#pragma once

#include "core/Game.h"

namespace engine {
struct Touch;
}

namespace poyorin {

/// Where the centre of the camera may be.
struct MoveArea {
    float top = 0;
    float right = 0;
    float bottom = 0;
    float left = 0;

    bool operator==(const MoveArea&) const = default;
};

/// Pans a camera with one finger and zooms it with two. The fingers may pull it a little beyond
/// its limits; once they are lifted it glides back.
class pichAndDragAndTap : public Component {
public:
    Ref<Camera> cam;
    /// The camera's largest and smallest size.
    float maxZoom = 0;
    float minZoom = 0;
    /// How far the fingers may pull it beyond its limits.
    float zoomBoundsRange = 0;
    float moveBoundsRange = 0;
    float defaultZ = 0;
    /// For the present size: it grows on zooming in, so the same part of the world is in reach.
    MoveArea moveArea;

    /// `aria` is the area at the size `maxCamSize`.
    void setMoveAndMaxZoom(MoveArea aria, float maxCamSize);
    void fixLimitAreaScale();

protected:
    void onCreate() override;
    virtual void myUpdate();

    /// Follows the fingers without moving the camera, so that it does not jump when it moves again.
    void trackGrip(const std::vector<Touch>& touches);

private:
    void grip(const Touch& first, const Touch& second);
    void pinch(const Touch& first, const Touch& second);
    void drug(const Touch& touch);
    void fixCameraPosition();
    bool glideZoom();
    void pullTo(Vec2 position);

    MoveArea defaultLimitPosition;
    /// Between the two fingers, on the screen.
    float pichDist = 0;
    /// The points of the world at which the pinch and the pan began.
    Vec2 center;
    Vec2 offset;
    bool needFixArea = false;
};

}  // namespace poyorin
