/*
 * Fills and shows a balloon with two buttons, whose listeners last from one showing until it is
 * hidden or set up again.
 */
#include "social/sherePopUp.h"

#include "core/poyorinLangs.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"

namespace poyorin {

void sherePopUp::setUpAndShow(const std::string& balloonTxt,
                              const std::optional<std::string>& shareBtnTxt,
                              const Action& btnCallBack, const Action& closeCallBack) {
    shareTxtRender->text = shareBtnTxt.value_or(poyorinLangs::CLOSE.load());
    balloonTxtRender->text = balloonTxt;
    // Without this, callbacks from an earlier showing would run along with the new ones.
    removeListeners();
    if (btnCallBack) shareBtn->onClick.add(this, btnCallBack);
    if (closeCallBack) closeBtn->onClick.add(this, closeCallBack);
    // Added after the caller's callback, because hide() clears the listeners of this very button.
    closeBtn->onClick.add(this, &sherePopUp::hide);
    object().setActive(true);
}

void sherePopUp::hide() {
    removeListeners();
    object().setActive(false);
}

void sherePopUp::removeListeners() {
    shareBtn->onClick.clear();
    closeBtn->onClick.clear();
}

}  // namespace poyorin
