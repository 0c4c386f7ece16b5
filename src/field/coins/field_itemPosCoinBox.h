#pragma once

#include "engine/graphics/Sprite.h"
#include "field/coins/CoinHoard.h"

namespace poyorin {

/// The balloon beside a toy that plays are paid into. It shows only while it holds something.
class field_itemPosCoinBox : public CoinHoard {
public:
    SpriteRef balloonSprite;
    Ref<SpriteRenderer> render;
    Ref<field_coinBox> coinBox;

    void showPrice(int price);
    void clickGoCoinAnime();

private:
    void onTap() override { clickGoCoinAnime(); }
    field_coinBox& till() override;
    void place(FlyingCoin& added, bool isFirst) override;
    void refresh();
};

}  // namespace poyorin
