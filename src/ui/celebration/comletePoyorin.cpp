/*
 * Stops game time and leads through four messages in the shared yesNobox, one at a time. The first
 * three have a single button; the fourth asks yes or no, and its event ends the party: time
 * resumes if it was running before, the comments celebrate, and the object is destroyed.
 */
#include "ui/celebration/comletePoyorin.h"

#include "core/gameManager.h"
#include "core/poyorinLangs.h"
#include "core/sound/soundManager.h"
#include "engine/widgets/Button.h"
#include "ui/comments/commentManager.h"
#include "ui/dialog/yesNobox.h"

namespace poyorin {
namespace {

struct Notice {
    poyorinLangs::Key message;
    poyorinLangs::Key button;
};

constexpr std::array<Notice, 3> notices{{
    {poyorinLangs::COMPLETE::MSG1, poyorinLangs::COMPLETE::NEXT},
    {poyorinLangs::COMPLETE::MSG2, poyorinLangs::CLOSE},
    {poyorinLangs::COMPLETE::MSG3, poyorinLangs::CLOSE},
}};

}  // namespace

void comletePoyorin::Close() {
    // An open box keeps the back key from using up the next message.
    if (!yesNobox::instance->wrap->isActive()) showNextMessage();
}

void comletePoyorin::onCreate() {
    btn->onClick.add(this, &comletePoyorin::showNextMessage);
    // Read before time is stopped, so that finish() can leave an earlier stop in place.
    foundTimeStopped_ = gameManager::instance->isStopTime;
    gameManager::instance->stopTime(true);
}

void comletePoyorin::onStart() {
    if (!soundManager::instance) return;
    soundManager::instance->PlaySe("complete_goal", soundManger_clipState::SE);
}

void comletePoyorin::showNextMessage() {
    yesNobox& dialog = *yesNobox::instance;
    if (messagesShown_ < notices.size()) {
        const Notice& notice = notices.at(messagesShown_++);
        dialog.setText_autoCentering(notice.message.load(), notice.button.load());
    } else {
        // messagesShown_ stays at 3 from here on, so a later tap asks the same question again.
        dialog.setText_autoCentering(poyorinLangs::COMPLETE::MSG4.load(), poyorinLangs::YES.load(),
                                     poyorinLangs::NO.load());
        dialog.setEvent([self = Ref<comletePoyorin>(this)] {
            if (self) self->finish();
        });
    }
    dialog.setActive(true);
}

void comletePoyorin::finish() {
    if (!foundTimeStopped_) gameManager::instance->stopTime(false);
    commentManager::completeAllCHARA();
    object().destroy();
}

}  // namespace poyorin
