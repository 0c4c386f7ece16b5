/*
 * Repeats its tests in six languages and expects illegibleTexts() to find nothing on comic pages,
 * in the level panel, in the pop-ups and on the tutorial pages. SetUp() picks the locale and
 * leaves the start to the test, so the game comes up in the right language.
 */
#include "ui/levels/levelUpPopUp.h"
#include "ui/rewards/RewardsTest.h"
#include "ui/story/storyBord.h"
#include "ui/story/storyBord_view.h"

namespace poyorin {
namespace {

class RewardTexts : public RewardsTest, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        host.device.details.locale = support::localesByLanguage().at(GetParam());
    }

    template <class T>
    static T& inScene() {
        return *app().world().sceneRoot().getBelow<T>();
    }

    static void expectAllLegible(const std::string& where) {
        EXPECT_THAT(illegibleTexts(), ::testing::IsEmpty()) << where;
    }
};

TEST_P(RewardTexts, FitOnEveryComicPageLevelPageAndPopUp) {
    startAtLevel(25);
    auto& viewer = inScene<storyBord>();
    for (int story = -1; const StoryRow& page : data().mainStory->param) {
        // The exchange stores the new id and returns the one before. Rows with ids 0, 0, 1
        // therefore open story 0, turn one page and open story 1, which needs the rows of a story
        // to stand together.
        if (std::exchange(story, page.id) == page.id) {
            viewer.storyView->pagerBtn(1);
        } else {
            viewer.setStoryAndShow(story);
        }
        expectAllLegible(page.txt);
    }
    viewer.close();

    openPanel("levelBtn");
    wait(0.5);
    expectAllLegible("levels");
    back();

    for (const LevelRow& row : data().levelState->param) {
        if (row.goal != levelDataGoal::complete) continue;
        inScene<levelUpPopUp>().setContents(row);
        expectAllLegible(fmt::format("pop-up {}", row.level));
    }
}

TEST_P(RewardTexts, FitOnEveryTutorialPage) {
    start("fieldSean");
    waitFor("viewer/skip");
    expectAllLegible("skip");
    tap("viewer/skip");
    // The tap on the last page closes the pages and so ends the loop.
    while (isShown("tutorial/pages")) {
        expectAllLegible(textOf("tutorial/pageNumber"));
        tapWhenReady("tutorial/next");
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, RewardTexts,
                         ::testing::Values("English", "Japanese", "Korean", "ChineseSimplified",
                                           "ChineseTraditional", "Thai"),
                         [](const auto& language) { return language.param; });

}  // namespace
}  // namespace poyorin
