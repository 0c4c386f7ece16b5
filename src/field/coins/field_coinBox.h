#pragma once

#include <array>

#include "engine/graphics/Sprite.h"
#include "field/coins/CoinHoard.h"

namespace poyorin {

class field_coinEffect;

/// The box that meals are paid into.
class field_coinBox : public CoinHoard {
public:
    static constexpr std::array coins{500, 100, 50, 10};
    using CoinCounts = std::array<int, coins.size()>;

    /// In the order of `coins`.
    std::vector<SpriteRef> coinSprite;
    /// Where the counter is in the viewport.
    Vec2 scorePos;
    Ref<field_coinEffect> EffectObj;

    /// The fewest coins that make up a price; what is left below the smallest gets none.
    static CoinCounts combertPriceToCoin(int price);
    /// The point of the world at a point of the viewport.
    static Vec2 objectToRectPosition(Vec2 viewportPoint);
    /// Somewhere just above the box.
    static Vec2 randomPos();

    void setAndShowCoins(int price) { earn(price); }
    /// Counts up an amount that the save has already.
    void showAndAddScoreMoney(int price);

private:
    void onTap() override { collect(); }
    field_coinBox& till() override { return *this; }
    void place(FlyingCoin& added, bool isFirst) override;
};

}  // namespace poyorin
