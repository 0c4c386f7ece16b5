/*
 * Outlives its scene to steer a test from the loading scene to the closing page. Loading
 * "fieldSean" triggers `prepareField`, which sets the save's flags and listens for level-ups. At
 * the last row, `endTest` stores the status and returns to the "testFlight" scene.
 */
#include "core/startup/testFlightDirection.h"

#include "core/data/dataManager.h"
#include "core/gameManager.h"
#include "core/startup/testFlight.h"
#include "engine/assets/KeyValueStore.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Button.h"

namespace poyorin {

void testFlightDirection::loadFieldSean() {
    app().scenes().loadAsync("loading");
}

void testFlightDirection::clickReviewBtn() const {
    app().openUrl(reviewURL);
}

void testFlightDirection::onCreate() {
    if (!claimInstance(instance, *this)) return;
    object().keepAcrossScenes();
    reviewBtn->object().setActive(false);
    reviewBtn->onClick.add(this, [this] { clickReviewBtn(); });
    app().scenes().loaded.add(this, [this](const std::string& scene) {
        if (scene == "fieldSean") prepareField();
    });
}

void testFlightDirection::prepareField() {
    auto& save = dataManager::instance->saveObj;
    save.showSecondStory = true;
    save.endSocialShare = true;
    save.endReview = true;
    save.shareSpecial = true;
    save.hyoukaSpecial = true;
    reviewBtn->object().setActive(true);

    constexpr int rowsPerLevel = 4;
    // With an `endTestLevel` of 5 this is 5 * 4 - 1 = 19, so row 18 plays on and row 19 or a later
    // one ends the test.
    const int lastRow = endTestLevel * rowsPerLevel - 1;
    gameManager::instance->levelUpEvent.add(this, [this, lastRow](levelUpState /*state*/, int row) {
        if (row >= lastRow) endTest();
    });
}

void testFlightDirection::endTest() {
    // Stored before the scene loads, since `testFlight::onCreate` picks its page by this value.
    keyValueStore().setInt(testFlight::testFlightPrfx, testFlight::ended);
    reviewBtn->object().setActive(false);
    app().scenes().loadAsync("testFlight");
}

}  // namespace poyorin
