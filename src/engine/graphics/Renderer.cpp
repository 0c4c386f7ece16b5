#include "engine/graphics/Renderer.h"

#include <tuple>

#include "engine/FrameProgress.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/PostEffect.h"
#include "engine/graphics/Residency.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Roster.h"
#include "engine/widgets/Canvas.h"

namespace engine {
namespace {

struct PlacedSprite {
    const SpriteRenderer* renderer;
    Transform toScreen;
    /// Layer, order and z, then the place in the roster, which keeps ties in the order enabled.
    std::tuple<int, int, float, std::size_t> depth;
};

/// Kept from frame to frame, so that drawing the world asks for no memory.
struct WorldDrawing {
    std::vector<PlacedSprite> placed;
};

void drawWorld(const Camera& camera, Painter& painter) {
    const Transform worldToScreen = camera.worldToScreen();
    std::vector<PlacedSprite>& placed = app().state<WorldDrawing>().placed;
    placed.clear();
    const StillScene still;
    for (const SpriteRenderer* renderer : Roster<SpriteRenderer>::all()) {
        if (!renderer->sprite) continue;
        const Object& object = renderer->object();
        Transform toScreen = worldToScreen * object.toWorld();
        if (renderer->flipX) toScreen.xAxis = -toScreen.xAxis;
        if (toScreen(renderer->localBounds()).intersection(screenRect).isEmpty()) continue;
        placed.push_back(
            {renderer,
             toScreen,
             {renderer->layerIndex(), renderer->sortingOrder, -object.z(), placed.size()}});
    }
    std::ranges::sort(placed, {}, &PlacedSprite::depth);
    for (const auto& [renderer, toScreen, depth] : placed) {
        FrameProgress::draw(renderer->object());
        painter.state.transform = toScreen;
        painter.draw(*renderer->sprite, renderer->localBounds(), renderer->color);
    }
}

}  // namespace

void render(platform::Display& display, Lateness lateness) {
    constexpr std::chrono::milliseconds longestWait{4};
    const FramePhaseScope drawing(FramePhase::drawing);
    Residency& pictures = residency();
    pictures.deadline = std::chrono::steady_clock::now() + longestWait;
    if (lateness == Lateness::forbidden) pictures.deadline.reset();

    const auto camera = Camera::main();
    display.beginFrame(camera ? camera->background : Color::hex(0));
    Painter painter(display);
    // Widgets fade or pop in, but a character that lacked one frame of its walk would blink.
    pictures.forbidsGaps = true;
    if (camera) drawWorld(*camera, painter);
    pictures.forbidsGaps = false;
    for (const Canvas* canvas : Canvas::backToFront()) canvas->paint(painter);
    painter.state = {};
    for (const PostEffect* effect : Roster<PostEffect>::all()) effect->apply(painter);
    pictures.releaseIdle();
}

}  // namespace engine
