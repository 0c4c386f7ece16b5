#pragma once

#include "engine/input/Handlers.h"
#include "engine/scene/Object.h"

namespace engine {

/// Makes a rectangle of the world tappable while it is enabled. The tap goes to the nearest
/// `TapHandler` on its object or above. Zoomed out, the area stays large enough for a finger.
class TapArea : public Component {
public:
    explicit TapArea(Vec2 areaSize, Vec2 areaOffset = {}, int areaPriority = 0)
        : size(areaSize), offset(areaOffset), priority(areaPriority) {}

    Vec2 size;
    Vec2 offset;
    /// Among areas under the pointer the highest wins, then the one whose centre is nearest.
    int priority;

    /// The area under a point of the screen, or null.
    static TapArea* at(Vec2 point);
    Rect screenBounds() const;

private:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
