/*
 * Moves the tutorial forward in the save alone. Two empty plates complete the first story and then
 * unlock the toy, and the placed toy leads to a wait for two guests, after which the tutorial
 * ends. `noGohan` mirrors the saved count, so a new session goes on from there.
 */
#include "ui/tutorial/tutorialManager.h"

#include "core/data/dataManager.h"
#include "core/gameManager.h"
#include "field/fieldSean.h"
#include "social/analytics/Analytics.h"

namespace poyorin {

void tutorialManager::onStart() {
    const saveData& save = dataManager::instance->saveObj;
    if (!save.hasTutorial) return object().destroy();
    listen();
    noGohan = save.noGohan;

    if (!save.finishFirstStory) {
        gameManager::instance->tutorial(tutorialType::firstAccessApp, 0);
    } else if (noGohan <= 1) {
        // A start counts as an empty plate too: a saved 1 becomes 2 here and unlocks the toy
        // without a further event.
        plateRanEmpty();
    } else if (isCushionPlaced()) {
        tutorialEvent(tutorialType::noPoyorin, 0);
    }
}

void tutorialManager::tutorialEvent(tutorialType type, int count) {
    bool& hadGuests = dataManager::instance->saveObj.setCushionAfterHasChara;
    switch (type) {
        case tutorialType::firstAccessApp: openFirstStory(); break;
        case tutorialType::noGohan: plateRanEmpty(); break;
        case tutorialType::noPoyorin:
            // The exchange lets one wait start at most, until placing the toy writes the flag
            // anew. Placed with nobody there, it becomes false and the next such event starts the
            // wait.
            if (!std::exchange(hadGuests, true)) run(endOnceRefilled());
            break;
        case tutorialType::setItem:
            if (count == cushionId) hadGuests = fieldSean::instance->nowCharaCount > 0;
            break;
        case tutorialType::endTutorial:
            hadGuests = true;
            endTutorial();
            break;
        default: break;
    }
}

void tutorialManager::plateRanEmpty() {
    if (noGohan > 1) return;
    saveData& save = dataManager::instance->saveObj;
    if (noGohan == 1) {
        unlockCushion();
    } else {
        save.finishFirstStory = true;
    }
    save.noGohan = ++noGohan;
}

Routine tutorialManager::endOnceRefilled() {
    while (fieldSean::instance->nowCharaCount < 2) co_await seconds(1);
    // The tutorial may have been retired by an event during the wait, and must not end twice.
    if (dataManager::instance->saveObj.hasTutorial) endTutorial();
}

void tutorialManager::endTutorial() {
    retire([] { Analytics::endTutorial(); });
    // `retire` only schedules its callback, so the toy is unlocked before the end is reported.
    unlockCushion();
}

}  // namespace poyorin
