/*
 * Small helpers that add children, sprites, walls and simple animations, so that the field's
 * builders need not repeat the set-up.
 */
#include "scenes/field/Pieces.h"

#include "engine/graphics/Animator.h"

namespace poyorin::pieces {

Object& childAt(Object& parent, std::string name, Vec2 position) {
    Object& child = parent.addChild(std::move(name));
    // Sets a world position, whereas at() counts from the parent.
    child.setPosition(position);
    return child;
}

SpriteRenderer& picture(Object& parent, std::string name, const std::string& sprite,
                        std::string_view layer, int order) {
    auto& render =
        parent.addChild(std::move(name)).add<SpriteRenderer>(assets().sprite(sprite), layer);
    render.sortingOrder = order;
    return render;
}

Object& wall(Object& parent, const Rect& area, std::uint16_t layer) {
    Object& object = childAt(parent, "wall", area.center());
    object.add<BoxCollider>(area.size()).layers = layer;
    return object;
}

void bobs(Object& object, float height, float period) {
    // The resting height is read once, so place the object before calling this; a later move would
    // be undone by the loop.
    const float rest = object.localPosition.y;
    object.add<Animator>()
        .onShown()
        .moveY(object, {{0, rest}, {period / 2, rest + height}, {period, rest}})
        .looping();
}

void springsUp(Object& object) {
    // Ends at scale 1, whatever scale the object had before.
    object.add<Animator>().onShown().scale(object, {{0, 0.4F}, {0.25F, 1, Ease::back}});
}

}  // namespace poyorin::pieces
