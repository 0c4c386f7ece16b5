#include "field/characters/ActivityPos.h"

#include "core/gameManager.h"

namespace poyorin {

void ActivityPos::onCreate() {
    gameManager::instance->stopTimeEvent.add(this, &ActivityPos::stopTime);
}

void ActivityPos::stopTime(bool isStop) {
    if (isStop) {
        activity_.stop();
    } else if (!gameManager::instance->isStopTime) {
        // An earlier listener's meal may have finished a level, which stops time again.
        run(activity_);
    }
}

void ActivityPos::beginActivity(Routine activity) {
    cancelActivity();
    activity_ = std::move(activity);
    run(activity_);
}

void ActivityPos::cancelActivity() {
    activity_.stop();
    activity_ = {};
}

}  // namespace poyorin
