/*
 * Polls once a frame until the dialog exists and is hidden, then shows the message through tell().
 */
#include "ui/dialog/announce.h"

#include "ui/dialog/yesNobox.h"

namespace poyorin {

Routine announce(std::string message, std::string buttonTxt) {
    while (!yesNobox::instance || yesNobox::instance->wrap->isActiveSelf()) co_await nextFrame();
    yesNobox::instance->tell(message, buttonTxt);
}

}  // namespace poyorin
