#pragma once

#include "engine/physics/BoxCollider.h"
#include "field/coins/FlyingCoin.h"

namespace poyorin {

/// A coin that drops into the coin box and settles there.
class field_coin : public FlyingCoin, public CollisionHandler {
public:
    Ref<RigidBody> rigid;
    Ref<BoxCollider> col;

    void moveToPos(Vec2 viewportPoint) override;

private:
    void onEnable() override;
    void onCollision(Object& other) override;
    void setFalling(bool falls);

    /// It has touched the box and is about to settle.
    bool isKinematic = false;
};

}  // namespace poyorin
