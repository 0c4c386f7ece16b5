/*
 * Converts between world and screen, and keeps enabled cameras in a roster whose last entry is the
 * main one.
 */
#include "engine/graphics/Camera.h"

#include "engine/scene/Roster.h"

namespace engine {

Ref<Camera> Camera::main() {
    const auto& cameras = Roster<Camera>::all();
    return cameras.empty() ? nullptr : cameras.back();
}

Transform Camera::worldToScreen() const {
    // The view is twice `orthographicSize` high, so 6.5 on a screen 1300 high gives a zoom of 100.
    // The offset puts the camera's position at the screen's centre.
    const float zoom = screenSize.y / (2 * orthographicSize);
    return Transform::of(screenSize / 2 - object().position() * zoom, {zoom, zoom});
}

Vec2 Camera::worldToViewport(Vec2 point) const {
    const Vec2 onScreen = worldToScreen()(point);
    return {onScreen.x / screenSize.x, onScreen.y / screenSize.y};
}

void Camera::onEnable() {
    Roster<Camera>::join(*this);
}

void Camera::onDisable() {
    Roster<Camera>::leave(*this);
}

}  // namespace engine
