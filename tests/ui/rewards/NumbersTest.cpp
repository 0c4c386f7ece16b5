/*
 * Puts one level row into both the level-up pop-up and a level card, and compares the goal and
 * reward texts in six languages. The amounts range from 999, which takes no separator, to 1234567,
 * which takes two.
 */
#include "engine/widgets/Text.h"
#include "support/Languages.h"
#include "ui/levels/levelUpMenuPanelIcon.h"
#include "ui/levels/levelUpPopUp.h"
#include "ui/rewards/RewardsTest.h"

namespace poyorin {
namespace {

using Vornelli::lang::SystemLanguage;
using NumbersTest = RewardsTest;

template <class T>
T& inScene() {
    // Expects the scene to hold a T, as the result is dereferenced at once.
    return *app().world().sceneRoot().getBelow<T>();
}

// Sentences that the code joins around a number mark its thousands as the coin counter does.
TEST_F(NumbersTest, AGoalAndItsRewardMarkTheThousandsInEveryLanguage) {
    struct Case {
        SystemLanguage language;
        int amount;
        const char* reward;
        const char* goal;
    };
    const Case cases[] = {
        {SystemLanguage::English, 3000, "3,000 coins", "3,000 to serve"},
        {SystemLanguage::Japanese, 1280, "1,280コイン", "1,280皿 ふるまう"},
        {SystemLanguage::Korean, 999, "999 코인", "999접시 대접하기"},
        {SystemLanguage::ChineseSimplified, 1234567, "1,234,567金币", "1,234,567盘吃光"},
        {SystemLanguage::ChineseTraditional, 10000, "10,000金幣", "10,000盤吃光"},
        {SystemLanguage::Thai, 1000, "1,000 เหรียญ", "1,000 จาน"},
    };
    startAtLevel(3);
    for (const Case& each : cases) {
        // The language has to change before the two calls below fill in the texts. Pop-up and card
        // are the same objects in each pass, so new texts must replace those of the previous
        // language.
        support::pickLanguage(each.language);
        // One amount serves as goal and as reward: 3000 must give both "3,000 to serve" and "3,000
        // coins".
        const LevelRow row{
            3, levelDataGoal::food, each.amount, {levelDataGoal::money}, {each.amount}};

        auto& popUp = inScene<levelUpPopUp>();
        popUp.setContents(row);
        EXPECT_EQ(popUp.showGoalTxt.at(0)->text, each.reward);

        const auto& card = inScene<levelUpMenuPanelIcon>();
        card.contentsDefaultLoad(row, true);
        EXPECT_EQ(card.howTxt->text, each.goal);
        EXPECT_EQ(card.clearTxt.at(0)->text, each.reward);
    }
}

}  // namespace
}  // namespace poyorin
