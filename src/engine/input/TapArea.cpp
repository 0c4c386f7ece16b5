/*
 * Finds the tappable rectangle of the world under a point of the screen by scanning the areas that
 * are enabled; each joins the roster on enabling and leaves it on disabling.
 */
#include "engine/input/TapArea.h"

#include "engine/graphics/Camera.h"
#include "engine/scene/Roster.h"

namespace engine {

TapArea* TapArea::at(Vec2 point) {
    if (!Camera::main()) return nullptr;
    TapArea* best = nullptr;
    std::pair<int, float> bestScore;
    for (TapArea* area : Roster<TapArea>::all()) {
        const Rect bounds = area->screenBounds();
        // Pairs compare the priority first, then the negated distance: at equal priority a centre
        // 10 units away (-10) beats one 30 away (-30).
        const std::pair score(area->priority, -distance(bounds.center(), point));
        if (bounds.contains(point) && (!best || score > bestScore)) {
            best = area;
            bestScore = score;
        }
    }
    return best;
}

Rect TapArea::screenBounds() const {
    constexpr float finger = 56;
    const Transform toScreen = Camera::main()->worldToScreen() * object().toWorld();
    const Rect bounds = toScreen(Rect::around(offset, size));
    // Grows about the centre: 20 by 80 becomes 56 by 80.
    return Rect::around(bounds.center(),
                        {std::max(bounds.size().x, finger), std::max(bounds.size().y, finger)});
}

void TapArea::onEnable() {
    Roster<TapArea>::join(*this);
}

void TapArea::onDisable() {
    Roster<TapArea>::leave(*this);
}

}  // namespace engine
