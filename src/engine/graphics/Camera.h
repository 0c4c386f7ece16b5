#pragma once

#include "engine/scene/Object.h"

namespace engine {

/// Looks straight at the world from its object's position.
/// The viewport runs from (0, 0) at the bottom left of the screen to (1, 1).
class Camera : public Component {
public:
    /// Half the height of the view, in world units.
    float orthographicSize = 6.5F;
    Color background;

    /// The camera that was enabled last; null when there is none.
    static Ref<Camera> main();

    Transform worldToScreen() const;
    Vec2 screenToWorld(Vec2 point) const { return worldToScreen().inverse()(point); }
    Vec2 viewportToWorld(Vec2 point) const { return screenToWorld(point * screenSize); }
    Vec2 worldToViewport(Vec2 point) const;

private:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
