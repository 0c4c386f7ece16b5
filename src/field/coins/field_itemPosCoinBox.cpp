/*
 * Keeps the balloon in step with what it holds: paying in and collecting both end in refresh(),
 * which shows the balloon only while the total is above zero.
 */
#include "field/coins/field_itemPosCoinBox.h"

#include "core/util/Pool.h"
#include "engine/Random.h"
#include "engine/graphics/SpriteRenderer.h"
#include "field/coins/FlyingCoin.h"
#include "field/coins/field_coinBox.h"

namespace poyorin {

void field_itemPosCoinBox::showPrice(int price) {
    earn(price);
    refresh();
}

void field_itemPosCoinBox::clickGoCoinAnime() {
    collect();
    refresh();
}

void field_itemPosCoinBox::refresh() {
    render->sprite = balloonSprite;
    render->object().setActive(totalPrice() > 0);
}

field_coinBox& field_itemPosCoinBox::till() {
    return *coinBox;
}

void field_itemPosCoinBox::place(FlyingCoin& added, bool isFirst) {
    Vec2 position = coinPool->object().position();
    // The first coin lies exactly at the pool's position; later ones scatter around it, reaching
    // higher than they drop.
    if (!isFirst) position += {rng().range(-0.4F, 0.4F), rng().range(-0.1F, 0.3F)};
    added.object().setPosition(position);
    added.object().localZ = -fullness();
}

}  // namespace poyorin
