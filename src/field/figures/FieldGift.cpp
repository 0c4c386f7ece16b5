/*
 * Pays out a gift at the giver's place: label, effect and chime first, then the coins.
 */
#include "field/figures/FieldGift.h"

#include "core/gameManager.h"
#include "core/sound/soundManager.h"
#include "field/labels/field_howGetMoney.h"

namespace poyorin {

void FieldGift::give(int coins, const Object& giver) const {
    fieldGetMoneyWrap->setPosition(giver.position() + Vec2{0, 1.5F});
    // Nothing here switches the effect off again; that is left to the caller.
    effect->setActive(true);
    soundManager::instance->PlaySe("get_present", soundManger_clipState::SE);
    gameManager::instance->addAndShowMoney(coins, false);
    fieldGetMoney->howGetMoney(coins);
}

}  // namespace poyorin
