/*
 * Builds the coin box and the balloons over toys that work with it. Both are hoards that draw
 * coins from a pool of their own through a template, and both kinds of coin start from the same
 * plain coin. Those of the box get a body and a collider and fall between its walls, while those
 * of a balloon have neither. Back, coins and front share one layer and are kept apart by sorting
 * order.
 */
#include "core/util/Pool.h"
#include "engine/graphics/Animator.h"
#include "engine/input/TapArea.h"
#include "field/coins/field_coin.h"
#include "field/coins/field_coinBox.h"
#include "field/coins/field_coinEffect.h"
#include "field/coins/field_itemPosCoinBox.h"
#include "scenes/field/Pieces.h"

namespace poyorin::pieces {
namespace {

/// Sorting orders in the "front" layer.
constexpr int behindCoins = 0, amongCoins = 1, beforeCoins = 2;
/// Enough coins to show what the longest absence pays.
constexpr int boxCapacity = 48, balloonCapacity = 10;

template <class Coin>
Coin& plainCoin(Object& object) {
    object.name = "coin";
    auto& coin = object.tagged("coin").add<Coin>();
    coin.render = object.addChild("face").add<SpriteRenderer>(nullptr, "front");
    coin.render->sortingOrder = amongCoins;
    return coin;
}

void fallingCoin(Object& object) {
    auto& coin = plainCoin<field_coin>(object);
    coin.col = object.add<BoxCollider>(Vec2{0.5F, 0.5F});
    coin.col->layers = coins;
    // Coins meet the box's walls but not the coin layer, so a full box needs no room for them to
    // pile up side by side.
    coin.col->meets = coinWalls;
    coin.rigid = object.add<RigidBody>();
    coin.rigid->gravityScale = 1;
    coin.rigid->bounciness = 0.4F;
    // Only the face springs; the collider sits on the parent and keeps its size.
    springsUp(coin.render->object());
}

// The pool prepares as many coins as the hoard may hold, so the two numbers should change
// together.
void addPool(CoinHoard& hoard, Object& holder, Template coin, int capacity) {
    hoard.coin = std::move(coin);
    hoard.capacity = capacity;
    hoard.coinPool = holder.add<Pool>();
    hoard.coinPool->prepareCount = capacity;
}

field_coinEffect& payoutEffect(Object& box, const std::string& sprite) {
    Object& effect = picture(box, "effect", sprite, "over").object().at(0, 1.2F).hidden();
    // Plays each time the effect is shown: it grows from 0.3 to full size by 0.35, stays opaque
    // until 0.6, and has faded out at 1.2 while still swelling a little.
    effect.add<Animator>()
        .onShown()
        .scale(effect, {{0, 0.3F}, {0.35F, 1, Ease::back}, {1.2F, 1.15F}})
        .fade(effect, {{0, 1}, {0.6F, 1}, {1.2F, 0}});
    return effect.add<field_coinEffect>();
}

}  // namespace

field_coinBox& coinBox(Object& parent, const layout::CoinBox& plan) {
    Object& object = childAt(parent, "coinBox", plan.position);
    picture(object, "back", plan.backSprite, "front", behindCoins);
    picture(object, "front", plan.frontSprite, "front", beforeCoins);
    // The floor alone gets the tag, which tells it apart from the sides.
    wall(object, plan.floor, coinWalls).tagged("coin_box");
    for (const Rect& side : plan.sides) wall(object, side, coinWalls);
    // The plan gives the area in world units, but the tap area wants its centre relative to the
    // box: for a box at (3, 2) and an area centred on (3, 3) that is (0, 1).
    object.add<TapArea>(plan.tapArea.size(), plan.tapArea.center() - plan.position);

    auto& box = object.add<field_coinBox>();
    for (const auto& sprite : plan.coinSprite) box.coinSprite.push_back(assets().sprite(sprite));
    box.scorePos = plan.scorePos;
    box.EffectObj = payoutEffect(object, plan.effectSprite);
    addPool(box, object, fallingCoin, boxCapacity);
    return box;
}

field_itemPosCoinBox& coinBalloon(Object& spot, Vec2 position, const std::string& sprite,
                                  field_coinBox& box) {
    Object& object = childAt(spot, "balloon", position);
    auto& balloon = object.add<field_itemPosCoinBox>();
    balloon.coinBox = box;
    balloon.render = picture(object, "bubble", sprite, "front", behindCoins);
    balloon.balloonSprite = balloon.render->sprite;
    Object& bubble = balloon.render->object().hidden();
    bubble.add<TapArea>(Vec2{2, 1.6F});
    springsUp(bubble);
    // The coins hang beside the bubble, not under it, so hiding the bubble leaves them visible.
    addPool(balloon, object.addChild("coins"), plainCoin<field_itemPosCoin>, balloonCapacity);
    return balloon;
}

}  // namespace poyorin::pieces
