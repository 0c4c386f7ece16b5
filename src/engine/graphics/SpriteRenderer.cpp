/*
 * Ties a sprite to an object in the world: while enabled it is on the roster from which the world
 * is drawn, and its layer index sorts it there. Layer names are shared application state, so they
 * have to be defined before a renderer asks for one by name.
 */
#include "engine/graphics/SpriteRenderer.h"

#include "engine/graphics/Camera.h"
#include "engine/scene/Roster.h"

namespace engine {
namespace {

struct SortingLayers {
    std::vector<std::string> names;
};

}  // namespace

SpriteRenderer::SpriteRenderer(SpriteRef shown, std::string_view layer) : sprite(std::move(shown)) {
    if (!layer.empty()) setSortingLayer(layer);
}

void SpriteRenderer::defineLayers(std::vector<std::string> names) {
    app().state<SortingLayers>().names = std::move(names);
}

void SpriteRenderer::setSortingLayer(std::string_view name) {
    const auto& names = app().state<SortingLayers>().names;
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) return logError("There is no sorting layer \"{}\"", name);
    // The index is kept, not the name, so defining the layers anew later leaves this renderer at
    // its old position.
    layer_ = int(found - names.begin());
}

Rect SpriteRenderer::localBounds() const {
    if (!sprite) return {};
    const Vec2 size = sprite->size() / pixelsPerUnit;
    // A size of 2 by 4 with the pivot at (0.5, 0) spans (-1, 0) to (1, 4).
    const Vec2 corner = -size * sprite->shape().pivot;
    return {corner, corner + size};
}

bool SpriteRenderer::isVisible() const {
    const auto camera = Camera::main();
    if (!camera || !isLive() || !sprite) return false;
    const Rect onScreen = (camera->worldToScreen() * object().toWorld())(localBounds());
    return !onScreen.intersection(screenRect).isEmpty();
}

void SpriteRenderer::onEnable() {
    Roster<SpriteRenderer>::join(*this);
}

void SpriteRenderer::onDisable() {
    Roster<SpriteRenderer>::leave(*this);
}

}  // namespace engine
