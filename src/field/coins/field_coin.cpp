/*
 * Lets a coin fall when it is enabled and freezes it a second after it first touches the box, or
 * at once when it is sent to the counter.
 */
#include "field/coins/field_coin.h"

#include "field/fieldSean.h"

namespace poyorin {

void field_coin::onEnable() {
    isKinematic = false;
    setFalling(true);
    object().localPosition += {0.3F, 2};
    rigid->addForce(object().position());
}

void field_coin::onCollision(Object& other) {
    if (isKinematic || other.tag != "coin_box") return;
    // Keeps later contacts from starting more timers.
    isKinematic = true;
    run(fieldSean::delay(1, [this] { setFalling(false); }));
}

void field_coin::moveToPos(Vec2 viewportPoint) {
    setFalling(false);
    FlyingCoin::moveToPos(viewportPoint);
}

void field_coin::setFalling(bool falls) {
    rigid->isKinematic = !falls;
    col->isTrigger = !falls;
}

}  // namespace poyorin
