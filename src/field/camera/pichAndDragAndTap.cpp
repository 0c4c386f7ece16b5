/*
 * Turns each frame's touches into a zoom, a pan or, with no finger left, a glide back within the
 * limits. Pinches and drags that move the camera end in `pullTo`, which allows some slack beyond
 * `moveArea` and sets `needFixArea`; `fixCameraPosition` clears that flag in the first frame in
 * which nothing is left to correct. `moveArea` depends on the camera's size, so a change of size
 * here is followed by `fixLimitAreaScale`.
 */
#include "field/camera/pichAndDragAndTap.h"

#include <utility>

#include "core/gameManager.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"

namespace poyorin {
namespace {

/// The view's width for each unit of its height.
constexpr float viewPortAddX = 1.778F;
/// What the glide covers in a frame: in the world, and as a change of the fingers' distance.
constexpr float glideStep = 0.1F;
constexpr float glidePinchStep = 8;

/// Unlike `std::clamp` it copes with crossed limits, which an area has when zoomed out too far.
float within(float value, float least, float most) {
    // With crossed limits the upper one wins: least 2 and most -2 give -2 for any value.
    return std::min(std::max(value, least), most);
}

// Moves a value outside the limits towards the nearer one by at most `glideStep`: with limits -5
// and 5, 5.3 becomes 5.2. A value inside comes back unchanged.
float stepInside(float value, float least, float most) {
    return value + within(within(value, least, most) - value, -glideStep, glideStep);
}

bool eitherIs(TouchPhase phase, const Touch& first, const Touch& second) {
    return first.phase == phase || second.phase == phase;
}

}  // namespace

void pichAndDragAndTap::setMoveAndMaxZoom(MoveArea aria, float maxCamSize) {
    maxZoom = maxCamSize;
    defaultLimitPosition = aria;
    fixLimitAreaScale();
}

void pichAndDragAndTap::fixLimitAreaScale() {
    // With `maxZoom` 10 and a size of 6, top and bottom move out by 4 and the sides by 7.112.
    // Beyond `maxZoom` the differences are negative and the area shrinks. Starting from
    // `defaultLimitPosition` keeps repeated calls from adding up.
    const float dy = maxZoom - cam->orthographicSize;
    const float dx = dy * viewPortAddX;
    const MoveArea& base = defaultLimitPosition;
    moveArea = {base.top + dy, base.right + dx, base.bottom - dy, base.left - dx};
}

void pichAndDragAndTap::onCreate() {
    // Up to here `moveArea` holds the area at `maxZoom`; the call keeps it as the base and then
    // overwrites it with the one for the present size.
    setMoveAndMaxZoom(moveArea, maxZoom);
    gameManager::instance->myUpdate.add(this, &pichAndDragAndTap::myUpdate);
}

void pichAndDragAndTap::myUpdate() {
    const std::vector<Touch>& touches = input().touches();
    if (touches.size() == 2) {
        pinch(touches[0], touches[1]);
    } else if (touches.size() == 1) {
        drug(touches[0]);
    } else if (touches.empty() && needFixArea) {
        fixCameraPosition();
    }
}

void pichAndDragAndTap::trackGrip(const std::vector<Touch>& touches) {
    if (touches.size() == 1) offset = cam->screenToWorld(touches[0].position);
    if (touches.size() == 2) grip(touches[0], touches[1]);
}

void pichAndDragAndTap::grip(const Touch& first, const Touch& second) {
    // The finger that stays down becomes the anchor of the pan that follows, so the camera does
    // not jump to it.
    const Touch& remaining = first.phase == TouchPhase::ended ? second : first;
    offset = cam->screenToWorld(remaining.position);
    center = cam->screenToWorld((first.position + second.position) / 2);
    pichDist = distance(first.position, second.position);
}

void pichAndDragAndTap::pinch(const Touch& first, const Touch& second) {
    // When a finger comes or goes, the old distance says nothing about the new pair, so this frame
    // only takes a new grip.
    if (eitherIs(TouchPhase::ended, first, second) || eitherIs(TouchPhase::began, first, second)) {
        return grip(first, second);
    }
    if (!eitherIs(TouchPhase::moved, first, second)) return;

    const float smallest = minZoom - zoomBoundsRange;
    const float largest = maxZoom + zoomBoundsRange;
    const float size = cam->orthographicSize;
    if (size < smallest || size > largest) return;
    const float spread = distance(first.position, second.position);
    // The new distance is stored before the check for zero, so a frame with both fingers on one
    // spot is skipped and the next ones can recover.
    const float spreadBefore = std::exchange(pichDist, spread);
    if (spread <= 0 || spreadBefore <= 0) return;

    // Fingers going from 200 to 220 apart give a ratio of 1.1: a size of 5.5 becomes 5, and the
    // camera moves a tenth of the way to `center`.
    const float ratio = spread / spreadBefore;
    cam->orthographicSize = within(size / ratio, smallest, largest);
    fixLimitAreaScale();
    const Vec2 position = cam->object().position();
    pullTo(position + (center - position) * (ratio - 1));
}

void pichAndDragAndTap::drug(const Touch& touch) {
    const Vec2 point = cam->screenToWorld(touch.position);
    if (touch.phase == TouchPhase::began) offset = point;
    // Brings the gripped point of the world back under the finger, which is why `offset` can stay
    // the same throughout the drag.
    if (touch.phase == TouchPhase::moved) pullTo(cam->object().position() + offset - point);
}

void pichAndDragAndTap::pullTo(Vec2 position) {
    const float slack = moveBoundsRange;
    cam->object().setPosition({within(position.x, moveArea.left - slack, moveArea.right + slack),
                               within(position.y, moveArea.bottom - slack, moveArea.top + slack)});
    cam->object().setZ(defaultZ);
    needFixArea = true;
}

void pichAndDragAndTap::fixCameraPosition() {
    // The zoom goes first because it refreshes `moveArea`, which the steps below read.
    const bool zoomed = glideZoom();
    const Vec2 from = cam->object().position();
    const Vec2 to{stepInside(from.x, moveArea.left, moveArea.right),
                  stepInside(from.y, moveArea.bottom, moveArea.top)};
    cam->object().setPosition(to);
    needFixArea = zoomed || to != from;
}

bool pichAndDragAndTap::glideZoom() {
    float& size = cam->orthographicSize;
    if (size >= minZoom && size <= maxZoom) return false;

    // The glide carries the pinch on backwards, for which the fingers need some room.
    const float spread = std::max(pichDist, 2 * glidePinchStep);
    const bool isTooClose = size < minZoom;
    // `spread` is at least 16, so the divisor below never falls under 8. A size of 4 with a
    // minimum of 5 and a distance of 100 goes to 92 and gives about 4.35.
    pichDist = spread + (isTooClose ? -glidePinchStep : glidePinchStep);
    const float next = size * spread / pichDist;
    // Stopping exactly at the limit lets the next call find the size in range and return false.
    size = isTooClose ? std::min(next, minZoom) : std::max(next, maxZoom);
    fixLimitAreaScale();
    return true;
}

}  // namespace poyorin
