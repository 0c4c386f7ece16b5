/*
 * Starts a screenshot share on a tap and brings the button back when the result arrives.
 */
#include "social/screenShotBtn.h"

#include "core/gameManager.h"
#include "core/poyorinLangs.h"
#include "engine/widgets/Button.h"
#include "social/shareManager.h"
#include "ui/comments/commentManager.h"
#include "ui/dialog/yesNobox.h"

namespace poyorin {

void screenShotBtn::onStart() {
    btn->onClick.add(this, &screenShotBtn::startscreenShot);
}

void screenShotBtn::startscreenShot() {
    // The callback holds a Ref, so a result that comes after the button has gone is dropped.
    const bool hasStarted = gameManager::instance->shareManger().share_screenShot(
        "", [self = Ref<screenShotBtn>(this)](const social::Result& result) {
            if (self) self->finish(result);
        });
    // A share that did not start never calls finish(), so the button has to stay usable then.
    btn->interactable = !hasStarted;
}

void screenShotBtn::finish(const social::Result& result) {
    btn->interactable = true;
    if (result.IsSucceeded()) {
        commentManager::instance->showEvent(commentEvent::thanksShare, contentsType::empty, 0);
    } else if (!result.isCancelled()) {
        yesNobox::instance->setText_autoCentering(
            poyorinLangs::INTERNET_STATE::ERR_SCREENSHOT_MSG.load(), poyorinLangs::CLOSE.load());
        yesNobox::instance->setActive(true);
    }
}

}  // namespace poyorin
