/*
 * Takes the tutorial through skipping, restarts and the purchase of the cushion, with the shipped
 * screen and with a tutorialManager alone. Progress lives in the save, in finishFirstStory,
 * noGohan, hasItem and hasTutorial, and a restart picks up from there. The tests move it on by
 * taps or by events sent through report().
 */
#include "field/fieldSean.h"
#include "ui/rewards/RewardsTest.h"
#include "ui/tutorial/tutorialManager.h"

namespace poyorin {
namespace {

constexpr int cushion = 0;

class Tutorial : public RewardsTest {
protected:
    static void report(tutorialType type, int count = 0) {
        gameManager::instance->tutorial(type, count);
    }

    /// Puts the component without a screen in the place of the shipped one.
    void useManagerAlone() {
        step();
        findWithTag("tutorial")->destroy();
        // Gives the shipped object a frame to go, so that two managers do not run side by side.
        step();
        instantiate([](Object& object) { object.add<tutorialManager>(); });
        step();
    }
};

TEST_F(Tutorial, SkippingTheFirstStoryLeadsToThePagesAndTakesTheButtonAway) {
    start("fieldSean");
    tapWhenReady("viewer/skip");
    EXPECT_TRUE(saved().finishFirstStory);
    EXPECT_FALSE(isTimeStopped());
    tapWhenReady("tutorial/next");
    EXPECT_EQ(textOf("tutorial/pageNumber"), "2 / 5");
    back();
    back();
    EXPECT_FALSE(isShown("tutorial/pages"));

    gameManager::instance->showStory(0);
    waitFor("viewer/next");
    // Seen again, the first story is an ordinary comic: it has no skip button, and leaving it does
    // not bring the pages back.
    EXPECT_FALSE(isShown("viewer/skip"));
    back();
    EXPECT_FALSE(isShown("tutorial/pages"));
}

TEST_F(Tutorial, PagesThatGoAwayLeaveTheBackKeyToTheGame) {
    host.device.details.platform = platform::Platform::android;
    for (const bool isDestroyed : {false, true}) {
        start("fieldSean");
        tapWhenReady("viewer/skip");
        waitFor("tutorial/next");
        Object& tutorial = *findWithTag("tutorial");
        isDestroyed ? tutorial.destroy() : tutorial.setActive(false);
        step();
        back();
        // On Android a press that no screen takes sends the app to the background, so the counter
        // shows that the vanished pages did not catch it.
        EXPECT_EQ(host.device.movesToBackground, 1) << isDestroyed;
        // The host outlives the game that kill() ends, so its counter is cleared for the second
        // pass.
        host.device.movesToBackground = 0;
        kill();
    }
}

TEST_F(Tutorial, ARestartPicksUpWhereThePlayerWas) {
    start("fieldSean");
    waitFor("viewer/next");
    restart();
    tapWhenReady("viewer/skip");

    restart();
    wait(1);
    EXPECT_FALSE(isShown("viewer"));
    report(tutorialType::noGohan);
    ASSERT_TRUE(saved().hasItem.contains(cushion));

    // With the cushion marked as bought in the save, the restart ends the tutorial without a
    // further event.
    saved().itemSituation[cushion] = itemSituation::BUY;
    restart();
    wait(1);
    EXPECT_FALSE(saved().hasTutorial);
    wait(10);
    EXPECT_FALSE(findWithTag("tutorial"));
}

TEST_F(Tutorial, TheGoalOfBuyingTheCushionWaitsUntilItIsPlaced) {
    const auto isGoalShown = [] { return isShown("levels/inner"); };
    startWith([](saveData& save) {
        // Starts midway, with enough money to buy the cushion straight away.
        save.hasTutorial = true;
        save.noGohan = 2;
        save.money = 1000;
    });
    step(2);
    openPanel("storeBtn");
    tapWhenReady("shop/toy0");
    tapWhenReady("popUp/buy");
    // Buying meets the goal, but a panel opening now would cover the button that the player needs
    // next. It holds back until the cushion has been placed.
    EXPECT_FALSE(waitUntil(isGoalShown, 3));
    ASSERT_TRUE(isWithinReach("popUp/buy"));

    tap("popUp/buy");
    EXPECT_FALSE(waitUntil(isGoalShown, 3));
    tapWhenReady("spot0/marker");
    EXPECT_FALSE(saved().hasTutorial);
    waitFor("level1/goal3/cleared");
}

TEST_F(Tutorial, TheManagerAloneUnlocksTheCushionAndEndsOnceGuestsAreBack) {
    start("fieldSean");
    useManagerAlone();
    tapWhenReady("viewer/skip");
    report(tutorialType::noGohan);
    EXPECT_TRUE(saved().finishFirstStory);
    EXPECT_FALSE(saved().hasItem.contains(cushion));

    restart();
    useManagerAlone();
    // The restart makes up for the unlock that the event alone did not bring.
    EXPECT_EQ(saved().noGohan, 2);
    EXPECT_TRUE(saved().hasItem.contains(cushion));

    // With the count held at 1 the event does not end the tutorial. Once the real number is back,
    // the manager notices within about a second.
    const int guests = std::exchange(fieldSean::instance->nowCharaCount, 1);
    report(tutorialType::noPoyorin);
    EXPECT_TRUE(saved().hasTutorial);
    fieldSean::instance->nowCharaCount = guests;
    wait(1.1);
    EXPECT_FALSE(saved().hasTutorial);
}

TEST_F(Tutorial, TheManagerAloneEndsWithTheFirstLevel) {
    start("fieldSean");
    useManagerAlone();
    // Finishing level one ends the tutorial from any step, here even before the first story was
    // skipped, and still hands over the cushion.
    reachAllGoals();
    EXPECT_FALSE(saved().hasTutorial);
    EXPECT_TRUE(saved().hasItem.contains(cushion));
}

}  // namespace
}  // namespace poyorin
