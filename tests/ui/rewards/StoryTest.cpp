/*
 * Opens stories from the list or directly and checks paging, balloons, music, closing and the
 * count towards a level's story goal. A story is counted when the list closes and not when it is
 * read, so the counting tests open a story, leave the list and then look at storiesCounted(). For
 * most of them startWithStoryGoal() sets up a level with such a goal.
 */
#include "ui/rewards/RewardsTest.h"
#include "ui/story/storyBord_contents.h"

namespace poyorin {
namespace {

class Stories : public RewardsTest {
protected:
    /// Level 25 begins with a goal of reading `count` stories, and story 1 is new.
    void startWithStoryGoal(int count) {
        startAtLevel(25);
        // The change is made in a copy that then takes the table's place, so the shared original
        // stays as it was.
        auto levels = std::make_shared<status_level>(*data().levelState);
        // With four rows a level, the 24 levels before this one fill rows 0 to 95, and row 96 is
        // the first of level 25.
        levels->param.at(96) = {25, levelDataGoal::story, count, {levelDataGoal::empty}, {0}};
        data().levelState = levels;
        // The level had already begun with the old table, so the new goal's row and its count are
        // entered by hand.
        saved().levelAryIndex[levelDataGoal::story] = 96;
        saved().levelGoalCount[levelDataGoal::story] = 0;
        data().addItemData(contentsType::story, 1);
    }

    void openStory(int id) {
        gameManager::instance->showStory(id);
        waitFor("viewer/next");
    }

    void peekAt(const std::string& icon) {
        tap(icon);
        // The story must be open before the back key is pressed, or the press would go to the
        // list. From the title page one press is enough to leave.
        waitFor("viewer/next");
        back();
    }

    static int storiesCounted() { return saved().levelGoalCount.at(levelDataGoal::story); }
};

TEST_F(Stories, ANewStoryIsPagedToItsEndBeforeItCanBeClosed) {
    startAtLevel(2);
    data().addItemData(contentsType::story, 1);
    openPanel("storyBtn");
    EXPECT_EQ(textOf("stories/tally/count"), "2");
    EXPECT_EQ(shown("stories/story1").childrenTagged("new").size(), 1U);

    tap("stories/story1");
    waitFor("viewer/next");
    EXPECT_TRUE(isTimeStopped());
    EXPECT_FALSE(isShown("stories/story1/new"));
    EXPECT_FALSE(isShown("viewer/previous"));
    // A new story offers no way to close it until its last page; once read, it can be closed as
    // soon as it opens.
    EXPECT_FALSE(isShown("viewer/close"));

    pageToTheEnd();
    waitFor("viewer/share");
    tapWhenReady("viewer/close");
    EXPECT_FALSE(isTimeStopped());

    tap("stories/story1");
    waitFor("viewer/close");
}

TEST_F(Stories, ANewStoryCountsOnce) {
    // The goal of 5 lies well above what is read here, so the level cannot end and the count stays
    // readable.
    startWithStoryGoal(5);
    data().addItemData(contentsType::story, 2);
    openPanel("storyBtn");
    peekAt("stories/story1");
    tap("stories/close");
    EXPECT_EQ(storiesCounted(), 1);

    openPanel("storyBtn");
    tap("stories/close");
    // Story 2 has not been opened, and closing the list again must not count story 1 twice.
    EXPECT_EQ(storiesCounted(), 1);
}

TEST_F(Stories, LeavingTheListByTheBackKeyCountsToo) {
    startWithStoryGoal(5);
    openPanel("storyBtn");
    peekAt("stories/story1");
    back();
    step(3);
    EXPECT_EQ(storiesCounted(), 1);
}

TEST_F(Stories, AStoryThatMissedItsCountCannotBlockTheLevel) {
    startWithStoryGoal(1);
    openPanel("storyBtn");
    peekAt("stories/story1");
    // Story 0 is not new. Opening it before the list closes must not wipe out the count that story
    // 1 is still owed.
    peekAt("stories/story0");
    tap("stories/close");
    EXPECT_EQ(storiesCounted(), 1);
}

// A story opened from the level-up pop-up is counted when the list next closes; a restart in
// between must not lose it.
TEST_F(Stories, AStoryReadBeforeARestartIsCountedWhenTheListCloses) {
    startAtLevel(10);
    ASSERT_TRUE(saved().levelGoalCount.contains(levelDataGoal::story));
    data().addItemData(contentsType::story, 9);
    openStory(9);
    pageToTheEnd();
    tapWhenReady("viewer/close");
    EXPECT_EQ(storiesCounted(), 0);

    restart();
    openPanel("storyBtn");
    tap("stories/close");
    EXPECT_EQ(storiesCounted(), 1);
}

TEST_F(Stories, TheShowdownChangesItsMusicInBothDirections) {
    startAtLevel(2);
    openStory(20);
    const auto turn = [this](const char* button, int pages) {
        for (int page = 0; page < pages; ++page) tap(button);
    };
    // Counted in turns from the opening page, taiketsu starts at 31 and has given way by 33, so
    // going back to 32 starts it again. Thirty turns on, at 62, story_sound is still silent, and
    // it starts at 63.
    turn("viewer/next", 31);
    EXPECT_EQ(host.audio.timesPlayed("taiketsu"), 1);
    turn("viewer/next", 2);
    wait(5);
    // Read after the wait, so that the comparison covers the one turn back and nothing earlier.
    const int before = host.audio.timesPlayed("taiketsu");
    turn("viewer/previous", 1);
    EXPECT_EQ(host.audio.timesPlayed("taiketsu"), before + 1);

    turn("viewer/next", 30);
    EXPECT_EQ(host.audio.timesPlayed("story_sound"), 0);
    turn("viewer/next", 1);
    EXPECT_EQ(host.audio.timesPlayed("story_sound"), 1);
}

TEST_F(Stories, APageShowsOneBalloonOrTheNarrationOrNothing) {
    startAtLevel(2);
    openStory(0);
    tap("viewer/next");
    auto& page = *shown("viewer/page").get<storyBord_contents>();

    // This code picks the shout balloon and puts it at the lower right.
    page.setContents("Low", nullptr, 1, "4_d");
    EXPECT_EQ(shown("page/shout").localPosition, (Vec2{330, -250}));
    EXPECT_FALSE(isShown("page/narration"));

    // An unknown code is logged once and falls back to the speech balloon at the upper left.
    page.setContents("Odd", nullptr, 1, "9_z");
    EXPECT_EQ(host.log.takeErrors("baloonType"), 1);
    EXPECT_EQ(shown("page/speech").localPosition, (Vec2{-330, 250}));
    EXPECT_FALSE(isShown("page/shout"));

    // An unknown speaker is logged too, but here the page keeps its former text.
    page.setContents("Nobody", nullptr, 2, "");
    EXPECT_EQ(host.log.takeErrors("who"), 1);
    EXPECT_EQ(textOf("viewer/page"), "Odd");

    // The text "none" stands for a page without words, so neither balloon nor narration appears.
    page.setContents("none", nullptr, 1, "");
    EXPECT_FALSE(isShown("page/speech") || isShown("page/narration"));
}

TEST_F(Stories, AMissingStoryDoesNotKeepTimeStopped) {
    startAtLevel(2);
    // Time is stopped by hand first, so the test can tell that the failed call sets it running
    // again.
    gameManager::instance->stopTime(true);
    gameManager::instance->showStory(99);
    wait(2);
    EXPECT_EQ(host.log.takeErrors("no story 99"), 1);
    EXPECT_FALSE(isTimeStopped() || isShown("viewer") || isShown("comic/fade"));
}

TEST_F(Stories, TheBackKeyUnwindsComicAndPanelInOrder) {
    startAtLevel(2);
    openPanel("storyBtn");
    tap("stories/story0");
    tapWhenReady("viewer/next");
    tap("viewer/next");

    // Two taps on next led from the title page to page 2. Three presses therefore leave the comic,
    // and a fourth closes the list.
    back();
    EXPECT_EQ(textOf("viewer/pageNumber"), "1 / 8");
    back();
    EXPECT_TRUE(isShown("viewer/titlePage"));
    back();
    EXPECT_FALSE(isShown("viewer") || isTimeStopped());
    EXPECT_TRUE(isShown("stories/close"));
    back();
    EXPECT_FALSE(isShown("stories/close"));
    EXPECT_FALSE(app().isQuitting());
}

}  // namespace
}  // namespace poyorin
