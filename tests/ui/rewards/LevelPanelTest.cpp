/*
 * Reaches goals and checks how the level panel presents them: it opens by itself, stamps the goals
 * in turn, gives way to the level-up pop-up and closes unless the player has taken over. The tests
 * judge by what is shown, by the stamp sound and by whether time is stopped. Their waits are part
 * of the check, since they place it before or after a step of the panel's own sequence.
 */
#include "VornelliMediationCore/VornelliMediation.h"
#include "ui/dialog/yesNobox.h"
#include "ui/levels/levelUpPopUp.h"
#include "ui/rewards/RewardsTest.h"

namespace poyorin {
namespace {

using enum levelDataGoal;

class LevelPanel : public RewardsTest {
protected:
    static bool isOpen() { return isShown("levels/inner"); }
    static std::string headline() { return textOf("levelUp/ribbon"); }
    // The sound is played once for a stamped goal, so stamps can still be counted after the panel
    // has closed.
    int stampsHeard() const { return host.audio.timesPlayed("small_goal"); }
};

TEST_F(LevelPanel, ShowsWhatIsDoneWhatIsMissingAndWhatIsStillSecret) {
    startAtLevel(3);
    // Six of the 20 servings leave the 14 that the panel must show as missing.
    data().checkLevelUp(food, 6, false);
    openPanel("levelBtn");

    EXPECT_EQ(textOf("levels/tally/count"), "2");
    EXPECT_TRUE(isShown("level2/goal3/cleared"));
    EXPECT_EQ(textOf("level2/clearedSticker"), "Cleared!");
    EXPECT_FALSE(isShown("level3/clearedSticker"));
    EXPECT_TRUE(tapPoint(shown("level3/goal1/inner")));
    EXPECT_EQ(textOf("level3/goal1/how"), "20 to serve");
    EXPECT_EQ(textOf("level3/goal1/missing"), "14");
    EXPECT_FALSE(isShown("level3/goal1/cleared"));
    // A level that has not begun keeps its amounts secret behind question marks.
    EXPECT_EQ(textOf("level4/goal1/how"), "? to welcome");
    EXPECT_EQ(textOf("level4/goal1/missing"), "?");
}

TEST_F(LevelPanel, AGoalPushesTheStoreAsideAndThePanelClosesByItself) {
    startAtLevel(3);
    openPanel("storeBtn");
    reach(item);
    EXPECT_FALSE(isShown("shop"));
    EXPECT_EQ(textOf("level3/goal3/missing"), "0");
    // The missing count drops to 0 at once, but the cleared mark has to wait for the stamp.
    EXPECT_FALSE(isShown("level3/goal3/cleared"));

    wait(0.3);
    // A tap on close before the stamp does not cut it off: the goal is still stamped and the panel
    // then goes by itself. The back key is different, as it puts the goals aside.
    tap("levels/close");
    wait(2);
    EXPECT_TRUE(isShown("level3/goal3/cleared"));
    EXPECT_EQ(stampsHeard(), 1);
    wait(1);
    EXPECT_FALSE(isOpen());
    EXPECT_FALSE(isShown("shop"));
}

TEST_F(LevelPanel, StaysOpenForAPlayerWhoScrollsOrOpenedIt) {
    startAtLevel(3);
    reach(item);
    wait(1.2);
    // The drag shows that somebody is looking at the panel, which from then on stays open, even
    // when another goal comes in.
    drag({800, 360}, {600, 360});
    wait(3);
    EXPECT_TRUE(isOpen());

    reach(food);
    wait(4);
    EXPECT_TRUE(isOpen());
}

TEST_F(LevelPanel, GoalsReachedAtOnceTakeTurnsAndEndInThePopUp) {
    startAtLevel(1);
    reachAllGoals();
    waitFor("levelUp/backdrop");
    EXPECT_EQ(stampsHeard(), 3);
    EXPECT_FALSE(isOpen());
    EXPECT_TRUE(isTimeStopped());
    // The backdrop comes up and time stops before the close button appears.
    EXPECT_FALSE(isShown("levelUp/close"));

    tapWhenReady("levelUp/close");
    EXPECT_FALSE(isTimeStopped());
    EXPECT_EQ(saved().showLevelUpStory, -1);
}

TEST_F(LevelPanel, AGoalWaitsUntilNothingHidesIt) {
    startAtLevel(3);
    gameManager::instance->showStory(0);
    step();
    reach(item);
    wait(4);
    EXPECT_FALSE(isOpen());

    yesNobox::instance->setText("Hello", "OK");
    yesNobox::instance->setActive(true);
    // The back key removes the comic while the dialog stays, so the goal is still hidden and must
    // go on waiting.
    back();
    wait(1);
    EXPECT_FALSE(isOpen());

    tap("dialog/yes");
    wait(1.5);
    EXPECT_TRUE(isShown("level3/goal3/cleared"));
    EXPECT_EQ(stampsHeard(), 1);
}

TEST_F(LevelPanel, GoalsThatTheBackKeyPutsAsideAreTickedOffAtTheNextOpening) {
    startAtLevel(3);
    reach(item);
    reach(food);
    wait(0.2);
    // This press comes before the first stamp, so neither goal has been stamped yet and both are
    // kept for later.
    back();
    wait(4);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(stampsHeard(), 0);

    openPanel("levelBtn");
    EXPECT_FALSE(isShown("level3/goal1/cleared"));
    EXPECT_TRUE(waitUntil([this] { return stampsHeard() == 2; }, 10));
    EXPECT_TRUE(isShown("level3/goal1/cleared") && isShown("level3/goal3/cleared"));
    wait(3);
    EXPECT_TRUE(isOpen());
}

TEST_F(LevelPanel, GoalsWaitForAnAdThatPushingAPanelAsideSetOff) {
    startAtLevel(1);
    Vornelli::Mediation::VornelliMediation::Interstitial()->LoadAd();
    openPanel("storyBtn");
    tap("stories/close");
    openPanel("storyBtn");
    // The list was closed by hand once; this time the goals push it aside, and that brings up the
    // ad.
    reachAllGoals();
    waitFor("adCard/close");
    ASSERT_TRUE(waitUntil([] { return !isShown("adCard"); }));
    EXPECT_FALSE(isShown("level1/goal2/cleared"));

    waitFor("levelUp/close");
    EXPECT_TRUE(isTimeStopped());
}

TEST_F(LevelPanel, TheLastPopUpSkippedWithTheBackKeyIsShownLater) {
    startAtLevel(1);
    for (int level = 1; level <= 2; ++level) {
        reachAllGoals();
        wait(0.2);
        back();
        wait(0.2);
        ASSERT_FALSE(isOpen());
        ASSERT_FALSE(isTimeStopped());
    }
    openPanel("levelBtn");
    // The goals that the back key put aside take their turns first.
    EXPECT_TRUE(waitUntil([] { return isShown("level2/goal1/cleared"); }, 20));

    // Level 2's pop-up has not been answered when the game restarts. It comes up after the panel
    // closes, and none for level 1 follows it.
    restart();
    openPanel("levelBtn");
    tap("levels/close");
    waitFor("levelUp/close");
    EXPECT_EQ(headline(), "Level 02 cleared!");
    tapWhenReady("levelUp/close");
    wait(1);
    EXPECT_FALSE(isShown("levelUp/popUp"));
    EXPECT_FALSE(isTimeStopped());
}

TEST_F(LevelPanel, TheLastLevelLeadsToTheFinale) {
    startAtLevel(25);
    reachAllGoals();
    waitFor("levelUp/close");
    EXPECT_EQ(headline(), "Every level cleared!");
    EXPECT_EQ(textOf("levelUp/read"), "Read the finale");

    tap("levelUp/read");
    waitFor("viewer/next");
    EXPECT_TRUE(isTimeStopped());
    // Story 20 is the finale, and its entry is already false although no page has been turned.
    EXPECT_FALSE(saved().hasStory.at(20));

    restart();
    openPanel("levelBtn");
    EXPECT_TRUE(isShown("level25/goal3/cleared"));
}

TEST_F(LevelPanel, ThePopUpGoesHalfASecondAfterAClosingAnimation) {
    startAtLevel(2);
    const Ref<levelUpPopUp> popUp = app().world().sceneRoot().getBelow<levelUpPopUp>();
    popUp->init(3);
    popUp->endAnime();
    wait(0.4);
    EXPECT_TRUE(isShown("levelUp/popUp"));
    // The two checks fall at 0.4 and 0.6 seconds, on either side of the half second.
    wait(0.2);
    EXPECT_FALSE(isShown("levelUp/popUp"));
}

TEST_F(LevelPanel, SomeStoriesAreFollowedByAPromotion) {
    const struct {
        int level;
        bool hasShared;
        bool offersShare;
        bool offersReview;
    } cases[] = {
        {2, false, false, false}, {3, false, false, true}, {4, false, true, false},
        {4, true, false, false},  {6, false, true, false}, {6, true, false, true},
    };
    startAtLevel(7);
    const Ref<levelUpPopUp> popUp = app().world().sceneRoot().getBelow<levelUpPopUp>();
    for (const auto& each : cases) {
        SCOPED_TRACE(each.level);
        saved().endSocialShare = each.hasShared;
        // The flags would otherwise carry over from one case to the next.
        saved().shareSpecialBtn = saved().hyoukaSpecialBtn = false;
        // A level takes four rows, three goals and then its completion, so level 3 ends at row 4 *
        // 3 - 1 = 11.
        popUp->init(4 * each.level - 1);
        tapWhenReady("levelUp/close");
        if (isShown("balloon/close")) tapWhenReady("balloon/close");
        EXPECT_EQ(saved().shareSpecialBtn, each.offersShare);
        EXPECT_EQ(saved().hyoukaSpecialBtn, each.offersReview);
    }
}

}  // namespace
}  // namespace poyorin
