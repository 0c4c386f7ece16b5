/*
 * Writes the sum before triggering its animation; only amounts above zero get a plus sign.
 */
#include "field/labels/field_howGetMoney.h"

#include "engine/graphics/Animator.h"
#include "engine/widgets/Text.h"

namespace poyorin {

void field_howGetMoney::howGetMoney(int money) {
    getMoneyUI->text = (money > 0 ? "+" : "") + withThousands(money);
    anim->setTrigger("how_getMoney");
}

}  // namespace poyorin
