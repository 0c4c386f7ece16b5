#pragma once

#include "core/Game.h"

namespace poyorin {

/// A pooled coin that lies still until it is sent to the coin counter.
class FlyingCoin : public Component {
public:
    Ref<SpriteRenderer> render;

    /// Flies to a point of the viewport, wherever the camera goes, and hides there.
    virtual void moveToPos(Vec2 viewportPoint);

protected:
    virtual Vec2 target(Vec2 viewportPoint) const;

private:
    void onDisable() override;
    void fly();

    bool isMove = false;
    Vec2 scorePos;
};

/// A coin in a toy's balloon.
class field_itemPosCoin : public FlyingCoin {
private:
    Vec2 target(Vec2 viewportPoint) const override {
        return FlyingCoin::target(viewportPoint + Vec2{-0.05F, 0.05F}) + Vec2{0.3F, 0};
    }
};

}  // namespace poyorin
