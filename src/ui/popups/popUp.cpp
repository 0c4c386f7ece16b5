/*
 * Lends one frame to many contents: `init` moves a content object from its resting place into the
 * frame, and `hidePopUp` sends it back to the pool.
 */
#include "ui/popups/popUp.h"

#include "core/gameManager.h"
#include "core/poyorinLangs.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"

namespace poyorin {

void popUp::onCreate() {
    btn->onClick.add(this, &popUp::hidePopUp);
}

void popUp::init(Object& shown, bool showHasMoney) {
    if (contents) logError("class popUp : contetns内が空じゃないのに呼び出してるよ");
    contents = shown;
    shown.setParent(*inner);
    hasMoneyWrap->setActive(showHasMoney);
    if (showHasMoney) showMoney();
}

void popUp::showMoney() {
    hasMoneyTxt->text = fmt::format("{} {}", poyorinLangs::HAS_COINS.load(),
                                    withThousands(gameManager::instance->money));
}

void popUp::hidePopUp() {
    object().setActive(false);
    // Hiding may come twice, from the button and from the end of an animation; the second call
    // finds no content and moves nothing.
    if (contents) contents->setParent(*pool);
    contents = nullptr;
}

}  // namespace poyorin
