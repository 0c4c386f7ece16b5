#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/scene/Object.h"

namespace engine {

/// Shows a sprite in the world, with its pivot on the object.
/// Sprites are drawn by layer, then by order, then from the greatest z to the least.
class SpriteRenderer : public Component {
public:
    explicit SpriteRenderer(SpriteRef shown = nullptr, std::string_view layer = {});

    SpriteRef sprite;
    Color color;
    bool flipX = false;
    int sortingOrder = 0;

    /// Names the layers from back to front. A renderer starts on the first.
    static void defineLayers(std::vector<std::string> names);
    void setSortingLayer(std::string_view name);
    int layerIndex() const { return layer_; }

    /// The sprite's rectangle in the object's space.
    Rect localBounds() const;
    /// Some of the sprite is in the main camera's view.
    bool isVisible() const;

private:
    void onEnable() override;
    void onDisable() override;

    int layer_ = 0;
};

}  // namespace engine
