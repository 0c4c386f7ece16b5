#include "field/coins/field_coinBox.h"

#include "core/gameManager.h"
#include "engine/Random.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "field/coins/FlyingCoin.h"
#include "field/coins/field_coinEffect.h"

namespace poyorin {

field_coinBox::CoinCounts field_coinBox::combertPriceToCoin(int price) {
    CoinCounts counts{};
    for (std::size_t i = 0; i < coins.size() && price > 0; ++i) {
        counts[i] = price / coins[i];
        price %= coins[i];
    }
    return counts;
}

Vec2 field_coinBox::objectToRectPosition(Vec2 viewportPoint) {
    return Camera::main()->viewportToWorld(viewportPoint);
}

Vec2 field_coinBox::randomPos() {
    return {rng().range(5.74F, 8.6F), rng().range(-4.7F, -4.58F)};
}

void field_coinBox::showAndAddScoreMoney(int price) {
    EffectObj->show();
    gameManager::instance->addAndShowMoney(price, true);
}

void field_coinBox::place(FlyingCoin& added, bool /*isFirst*/) {
    const Vec2 position = randomPos();
    added.object().setPosition(position);

    // Every body comes to rest on the floor. Drawing later coins higher, most of all in the middle,
    // makes a heap of them without the cost of stacking.
    constexpr float heapHeight = 1.2F;
    constexpr float heapRadius = 1.8F;
    const float offCentre = (position.x - object().position().x) / heapRadius;
    const float lift =
        heapHeight * fullness() * (1 - offCentre * offCentre) * rng().range(0.0F, 1.0F);
    added.render->object().localPosition.y = lift;
    added.render->object().localZ = lift;
}

}  // namespace poyorin
