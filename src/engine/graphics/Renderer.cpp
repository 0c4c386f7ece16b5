#include "engine/graphics/Renderer.h"

#include <tuple>

#include "engine/graphics/Camera.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/PostEffect.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Roster.h"
#include "engine/widgets/Canvas.h"

namespace engine {
namespace {

struct PlacedSprite {
    const SpriteRenderer* renderer;
    Transform toScreen;
    std::tuple<int, int, float> depth;
};

void drawWorld(const Camera& camera, Painter& painter) {
    const Transform worldToScreen = camera.worldToScreen();
    std::vector<PlacedSprite> placed;
    for (const SpriteRenderer* renderer : Roster<SpriteRenderer>::all()) {
        if (!renderer->sprite) continue;
        const Object& object = renderer->object();
        Transform toScreen = worldToScreen * object.toWorld();
        if (renderer->flipX) toScreen.xAxis = -toScreen.xAxis;
        if (toScreen(renderer->localBounds()).intersection(screenRect).isEmpty()) continue;
        placed.push_back(
            {renderer, toScreen, {renderer->layerIndex(), renderer->sortingOrder, -object.z()}});
    }
    std::ranges::stable_sort(placed, {}, &PlacedSprite::depth);
    for (const auto& [renderer, toScreen, depth] : placed) {
        painter.state.transform = toScreen;
        painter.draw(*renderer->sprite, renderer->localBounds(), renderer->color);
    }
}

}  // namespace

void render(platform::Display& display) {
    const auto camera = Camera::main();
    display.beginFrame(camera ? camera->background : Color::hex(0));
    Painter painter(display);
    if (camera) drawWorld(*camera, painter);
    for (const Canvas* canvas : Canvas::backToFront()) canvas->paint(painter);
    painter.state = {};
    for (const PostEffect* effect : Roster<PostEffect>::all()) effect->apply(painter);
}

}  // namespace engine
