/*
 * Paints trees of widgets, finds the widget under a point and works out where a widget lies on the
 * screen. Painting visits a parent before its children and the children in order; the hit test
 * tries the last child and the highest canvas first, so that it finds what lies on top. Both stop
 * at an object with a canvas of its own, which that canvas handles.
 */
#include "engine/widgets/Canvas.h"

#include "engine/FrameProgress.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Painter.h"
#include "engine/scene/Roster.h"

namespace engine {
namespace {

bool belongsToParentCanvas(const Object& object) {
    return object.isActive() && !object.get<Canvas>();
}

template <class Visit>
void forEachWidget(const Object& object, const Visit& visit) {
    for (const auto& component : object.components()) {
        auto* widget = dynamic_cast<Widget*>(component.get());
        if (widget && widget->isLive()) visit(*widget);
    }
}

void paintTree(const Object& object, Painter& painter) {
    FrameProgress::draw(object);
    const Rect rect = object.rect();
    // All widgets of the object restyle before the first one paints, so a mask or tint also holds
    // for the widgets listed ahead of it.
    forEachWidget(object, [&](Widget& widget) { widget.restyle(painter.state, rect); });
    // Returns before the children, so a `CanvasGroup` with alpha 0 hides all below it.
    if (painter.state.tint.a <= 0) return;
    forEachWidget(object, [&](Widget& widget) { widget.paint(painter, rect); });

    const PaintState state = painter.state;
    for (const auto& child : object.rawChildren()) {
        if (!belongsToParentCanvas(*child)) continue;
        // Each child starts from its parent's state, since the subtree of the previous child has
        // left its own tint and clip in the painter.
        painter.state = state;
        painter.state.transform = state.transform * child->toParent();
        paintTree(*child, painter);
    }
}

Object* hitTest(Object& object, Vec2 localPoint) {
    bool admits = true;
    bool takesTaps = false;
    forEachWidget(object, [&](const Widget& widget) {
        admits = admits && widget.admitsPointer(localPoint);
        takesTaps = takesTaps || widget.takesTaps;
    });
    // A widget that refuses the point, such as a `Mask`, shuts off the children too. For a scale
    // of 0 the point came from the fallback in `inverse` and says nothing about the object.
    if (!admits || object.scale.x == 0 || object.scale.y == 0) return nullptr;

    const auto& children = object.rawChildren();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (!belongsToParentCanvas(**child)) continue;
        if (Object* hit = hitTest(**child, (*child)->toParent().inverse()(localPoint))) return hit;
    }
    // Children may reach beyond this rectangle, so it is tested for the object alone, after them.
    return takesTaps && object.rect().contains(localPoint) ? &object : nullptr;
}

}  // namespace

std::vector<const Canvas*> Canvas::backToFront() {
    const auto& all = Roster<Canvas>::all();
    std::vector<const Canvas*> sorted(all.begin(), all.end());
    // Canvases of equal `sortingOrder` stay in the order in which they were enabled, with the
    // latest on top.
    std::ranges::stable_sort(sorted, {}, &Canvas::sortingOrder);
    return sorted;
}

Object* Canvas::widgetAt(Vec2 point) {
    const auto canvases = backToFront();
    for (auto each = canvases.rbegin(); each != canvases.rend(); ++each) {
        const Canvas& canvas = **each;
        if (canvas.isInWorld) continue;
        if (Object* hit = hitTest(canvas.object(), canvas.toScreen().inverse()(point))) return hit;
    }
    return nullptr;
}

Rect Canvas::screenBounds(const Object& widget) {
    Transform toCanvas;
    const Object* object = &widget;
    for (; !object->get<Canvas>(); object = object->parent()) {
        // Outside every canvas a widget is nowhere on the screen.
        if (!object->parent()) return {screenSize, {}};
        // The parent's map goes on the left, as it applies after those gathered so far. The
        // canvas's own `toParent` is left out, as in `paint`, because `toScreen` places the
        // canvas.
        toCanvas = object->toParent() * toCanvas;
    }
    return (object->get<Canvas>()->toScreen() * toCanvas)(widget.rect());
}

void Canvas::paint(Painter& painter) const {
    painter.state = {};
    painter.state.transform = toScreen();
    paintTree(object(), painter);
}

Transform Canvas::toScreen() const {
    const auto camera = isInWorld ? Camera::main() : nullptr;
    // Only the position passes through the camera, so a canvas in the world is moved by it but not
    // scaled. With no main camera it falls back to the centre of the screen.
    return Transform::of(camera ? camera->worldToScreen()(object().position()) : screenSize / 2);
}

void Canvas::onCreate() {
    if (!isInWorld) object().docked(anchor::center).sized(screenSize);
}

void Canvas::onEnable() {
    Roster<Canvas>::join(*this);
}

void Canvas::onDisable() {
    Roster<Canvas>::leave(*this);
}

void CanvasGroup::restyle(PaintState& state, const Rect& /*rect*/) const {
    state.tint.a *= std::clamp(alpha, 0.0F, 1.0F);
}

void Mask::restyle(PaintState& state, const Rect& rect) const {
    // The clip is an upright rectangle, so a turned mask clips to its bounds; intersecting lets
    // nested masks only narrow it.
    state.clip = state.clip.intersection(state.transform(rect));
}

bool Mask::admitsPointer(Vec2 localPoint) const {
    return object().rect().contains(localPoint);
}

Canvas& makeCanvas(Object& object, int sortingOrder) {
    return object.sized(screenSize).add<Canvas>(sortingOrder);
}

}  // namespace engine
