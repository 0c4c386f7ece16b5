/*
 * Holds the steps that both tutorial components share: joining the game's tutorial events, showing
 * story 0, handing out and looking for the toy, and winding down. Progress is read from and
 * written to the save, so `retire` ends the tutorial there first and cleans up the object later.
 */
#include "ui/tutorial/TutorialListener.h"

#include "core/data/dataManager.h"
#include "core/gameManager.h"
#include "field/fieldSean.h"
#include "social/analytics/Analytics.h"
#include "ui/comments/commentManager.h"

namespace poyorin {

void TutorialListener::listen() {
    gameManager::instance->tutorialEvent.add(this, &TutorialListener::tutorialEvent);
}

void TutorialListener::openFirstStory() {
    if (dataManager::instance->saveObj.finishFirstStory) return;
    gameManager::instance->showStory(0);
    Analytics::startTutorial();
}

void TutorialListener::unlockCushion() const {
    dataManager::instance->addItemData(contentsType::item, cushionId);
}

bool TutorialListener::isCushionPlaced() const {
    const auto& spots = dataManager::instance->saveObj.hasItemPos;
    return std::any_of(spots.begin(), spots.end(),
                       [this](auto spot) { return spot.second == cushionId; });
}

void TutorialListener::retire(const Action& lastly) {
    // Leaves the tutorial's last comments time to cross the screen.
    constexpr double quietSeconds = 10;
    // Both happen before the delay, so no tutorial event starts another step during the ten
    // seconds.
    gameManager::instance->tutorialEvent.clear();
    dataManager::instance->saveObj.hasTutorial = false;
    run(fieldSean::delay(quietSeconds, [this, lastly] {
        commentManager::instance->loopStart();
        if (lastly) lastly();
        // Comes last because the closure needs `this` and `lastly` until here.
        object().destroy();
    }));
}

}  // namespace poyorin
