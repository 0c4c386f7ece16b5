#pragma once

#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "scenes/field/FieldLayout.h"

namespace poyorin {

class field_coinBox;
class field_itemManager;
class field_itemPosCoinBox;
class field_setFood;
class waitingPos;

/// What the field's builders share.
namespace pieces {

/// Bits of `BoxCollider::layers`. Characters and coins never meet.
inline constexpr std::uint16_t walkers = 1, obstacles = 2, coins = 4, coinWalls = 8;

/// Adds a child at a point of the world.
Object& childAt(Object& parent, std::string name, Vec2 position);
/// Adds a child that shows a sprite.
SpriteRenderer& picture(Object& parent, std::string name, const std::string& sprite,
                        std::string_view layer, int order = 0);
/// Adds a child that is solid over a rectangle of the world.
Object& wall(Object& parent, const Rect& area, std::uint16_t layer);
/// Makes an object bob up and down about where it is.
void bobs(Object& object, float height, float period);
/// Makes an object spring up whenever it is shown.
void springsUp(Object& object);

/// Adds a child that is a slot of type `T`.
template <class T>
T& slot(Object& parent, std::string name, Vec2 position) {
    Object& object = childAt(parent, std::move(name), position);
    object.add<BoxCollider>(Vec2{0.1F, 0.1F}).isTrigger = true;
    return object.add<T>();
}

field_coinBox& coinBox(Object& parent, const layout::CoinBox& plan);
field_itemPosCoinBox& coinBalloon(Object& spot, Vec2 position, const std::string& sprite,
                                  field_coinBox& box);
field_itemManager& toySpots(Object& parent, const layout::Field& plan, field_coinBox& box);
field_setFood& tables(Object& parent, const layout::Field& plan,
                      const std::vector<Ref<waitingPos>>& queue, field_itemManager& toys,
                      field_coinBox& box);

}  // namespace pieces
}  // namespace poyorin
