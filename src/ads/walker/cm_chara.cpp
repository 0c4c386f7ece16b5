/*
 * Walks a figure along a queue of points and reports when it is out of view. startMove sets the
 * first target, myUpdate steps towards it, and takeNextWaypoint draws the next one from
 * targetPosPool. Near the end of the queue the exit watch starts, which fires finishMoveEvent.
 */
#include "ads/walker/cm_chara.h"

#include <utility>

#include "core/gameManager.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "field/ground.h"

namespace poyorin {

void cm_chara::init(SpriteRef charaSprite, SpriteRef iconSprite) {
    if (iconSprite) {
        const Vec2 size = iconSprite->size() / pixelsPerUnit;
        // Dividing by the longer side keeps the proportions: with iconSize 1, an icon of 4 by 2
        // units is scaled by 1 / 4 and shows as 1 by 0.5.
        iconRender->object().scale = Vec2{iconSize, iconSize} / std::max(size.x, size.y);
    }
    render->sprite = std::move(charaSprite);
    iconRender->sprite = std::move(iconSprite);
}

void cm_chara::changeSprite(const std::string& layer) {
    render->setSortingLayer(layer);
    iconRender->setSortingLayer(layer);
}

void cm_chara::startMove(Vec2 point) {
    if (!render->sprite) return;
    isSetFirstTimePos = true;
    targetPos = point;
    startAnime();
}

void cm_chara::stopMove() {
    stopAnime();
    targetPos = {};
}

void cm_chara::startAnime() {
    // Otherwise two waddles would run at once and mirror the figure out of step.
    stopAnime();
    waddle_ = run(waddle());
}

void cm_chara::outOfScreenDestroyChara() {
    exitWatch_.stop();
    exitWatch_ = run(watchForExit());
}

void cm_chara::destroyChara() {
    stopMove();
    // Without a picture, startMove does nothing until init brings a new one.
    init(nullptr, nullptr);
    clearNextPosition();
    object().setActive(false);
    init();
}

void cm_chara::onCreate() {
    standAt(object(), object().position());
    init();
}

void cm_chara::onEnable() {
    gameManager::instance->myUpdate.add(this, &cm_chara::myUpdate);
}

void cm_chara::onDisable() {
    if (gameManager::instance) gameManager::instance->myUpdate.remove(this);
}

void cm_chara::myUpdate() {
    constexpr float unitsPerSecond = 1;
    constexpr float nearEnough = 0.15F;
    if (gameManager::instance->isStopTime || targetPos == Vec2{}) return;

    const Vec2 position = object().position();
    if (!targetPosPool.empty() && distance(position, targetPos) <= nearEnough) takeNextWaypoint();
    stepTowards(object(), targetPos, unitsPerSecond);
}

void cm_chara::takeNextWaypoint() {
    if (std::exchange(isSetFirstTimePos, false)) changeSprite("front");
    targetPos = targetPosPool.front();
    targetPosPool.pop_front();
    // Counted after the pop, so at least three points must have been queued. With four, the second
    // pop leaves two and starts the watch.
    if (targetPosPool.size() == 2) outOfScreenDestroyChara();
}

Routine cm_chara::waddle() {
    for (;;) {
        co_await seconds(0.8);
        render->flipX = !render->flipX;
    }
}

Routine cm_chara::watchForExit() {
    constexpr Rect nearView{{-0.4F, -0.4F}, {1.4F, 1.4F}};
    // Waits before it looks, so an exit is noticed up to two seconds late.
    do {
        co_await seconds(2);
    } while (nearView.contains(Camera::main()->worldToViewport(object().position())));
    finishMoveEvent();
}

}  // namespace poyorin
