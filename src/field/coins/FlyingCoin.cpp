/*
 * Flies a coin to the counter: `moveToPos` subscribes `fly` once, and hiding the coin on arrival
 * unsubscribes it through `onDisable`.
 */
#include "field/coins/FlyingCoin.h"

#include <utility>

#include "core/gameManager.h"
#include "engine/graphics/Camera.h"

namespace poyorin {

void FlyingCoin::moveToPos(Vec2 viewportPoint) {
    scorePos = viewportPoint;
    if (!std::exchange(isMove, true)) gameManager::instance->myUpdate.add(this, &FlyingCoin::fly);
}

void FlyingCoin::onDisable() {
    if (std::exchange(isMove, false) && gameManager::instance) {
        gameManager::instance->myUpdate.remove(this);
    }
}

Vec2 FlyingCoin::target(Vec2 viewportPoint) const {
    return Camera::main()->viewportToWorld(viewportPoint);
}

void FlyingCoin::fly() {
    constexpr float speed = 35;
    const Vec2 position = object().position();
    // Worked out anew each frame, because the camera may move during the flight.
    const Vec2 way = target(scorePos) - position;
    const float left = way.length();
    // Stopping a unit short avoids overshooting at usual frame rates and a division by zero below.
    if (left < 1) return object().setActive(false);
    object().setPosition(position + way * (speed * frameTime() / left));
}

}  // namespace poyorin
