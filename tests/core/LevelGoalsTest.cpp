/*
 * Drives a started game through checkLevelUp and addItemData and reads the outcome from the save,
 * the log and the events. The fixture swaps in a six-row level table and records each event as a
 * short text in heard, so that tests can compare both content and order. Row indices tie the parts
 * together: the save maps each open goal to its row, and the goal and level events report such a
 * row. The game has to be started before the table is replaced, because both the table and the
 * save belong to the running game.
 */
#include "core/data/dataManager.h"
#include "core/gameManager.h"
#include "core/poyorinLangs.h"
#include "engine/widgets/Text.h"
#include "support/GameTest.h"
#include "ui/comments/commentManager.h"
#include "ui/comments/nikonikoText.h"

namespace poyorin {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;
using Goal = levelDataGoal;

class LevelGoalsTest : public support::GameTest {
protected:
    // Kept in order of arrival; tests empty it with std::exchange to check one stage at a time.
    std::vector<std::string> heard;

    static dataManager& data() { return *dataManager::instance; }

    /// Starts the game with the test as the only listener.
    void startListening(const SaveEdit& edit = nullptr) {
        // Starting and stepping come before the clearing, so that listeners added during the start
        // or the first frame are dropped too.
        startWith(edit);
        step();
        gameManager& game = *gameManager::instance;
        game.newEvent.clear();
        game.levelStateEvent.clear();
        game.levelUpEvent.clear();
        game.newEvent.add(&game, [this](contentsType kind, int id, bool) {
            heard.push_back(fmt::format("new {} {}", dataManager::resoucePath(kind), id));
        });
        game.levelStateEvent.add(
            &game, [this](Goal, int row) { heard.push_back(fmt::format("goal {}", row)); });
        game.levelUpEvent.add(&game, [this](levelUpState state, int row) {
            const bool isLast = state == levelUpState::complete;
            heard.push_back(fmt::format("{} {}", isLast ? "end" : "level", row));
        });
    }

    /// Two short levels in place of the shipped ones, with the player on the first.
    static void useShortLevels() {
        auto levels = std::make_shared<status_level>();
        // Reward kinds and values pair up by position: row 0 asks for 3 of food, then pays 500 as
        // money and 4 as item. A complete row has no target; its rewards follow once the other
        // goals of its level are met.
        levels->param = {
            {1, Goal::food, 3, {Goal::money, Goal::item}, {500, 4}},
            {1, Goal::table, 2, {Goal::empty}, {0}},
            {1, Goal::complete, 0, {Goal::story, Goal::empty, Goal::room}, {2, 0, 6}},
            {2, Goal::reaChara, 9, {Goal::flyer}, {1}},
            {2, Goal::room, 9, {Goal::food}, {1}},
            {2, Goal::complete, 0, {}, {}},
        };
        data().levelState = levels;
        // The save has to fit the new table: counts restart at zero and each goal points at its
        // own row, or it would be measured against another row's target.
        saved().levelGoalCount = {{Goal::food, 0}, {Goal::table, 0}};
        saved().levelAryIndex = {{Goal::food, 0}, {Goal::table, 1}, {Goal::complete, 2}};
    }
};

TEST_F(LevelGoalsTest, GoalsPayOnceAndTheLastOfThemOpensTheNextLevel) {
    startListening([](saveData& save) {
        save.hasChara.insert({{1, false}, {2, false}});
        save.roomSpriteName = "room3";
    });
    useShortLevels();

    // Story is no goal of this level, so nothing changes. With false the number is a new total, so
    // table stays at 1 after two calls; with true it is added, and food stops at its target of 3
    // although four meals come in.
    data().checkLevelUp(Goal::story, 1, true);
    data().checkLevelUp(Goal::table, 1, false);
    data().checkLevelUp(Goal::table, 1, false);
    for (int meal = 0; meal < 4; ++meal) data().checkLevelUp(Goal::food, 1, true);
    EXPECT_THAT(saved().levelGoalCount, ElementsAre(Pair(Goal::food, 3), Pair(Goal::table, 1)));
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("goal 0"));
    EXPECT_EQ(saved().money, 500);

    // This meets the last open goal. Its own event comes first, then the rewards of the complete
    // row without the empty one, then the level event with that row's index, 2.
    data().checkLevelUp(Goal::table, 2, false);
    EXPECT_THAT(std::exchange(heard, {}),
                ElementsAre("goal 1", "new story 2", "new item2 6", "level 2"));
    EXPECT_EQ(saved().nowLevel, 1);
    // New goals start from what the save already holds: two entries in hasChara, whatever their
    // flags, and 3 for the wallpaper room3.
    EXPECT_THAT(saved().levelGoalCount, ElementsAre(Pair(Goal::reaChara, 2), Pair(Goal::room, 3)));

    data().checkLevelUp(Goal::room, 9, false);
    // Adds 7 to the 2 counted so far and reaches 9. The flyer reward cannot be saved, which logs
    // one error but holds back neither the goal event nor the end.
    data().checkLevelUp(Goal::reaChara, 7, true);
    EXPECT_EQ(host.log.takeErrors("このcontentsTypeがなくてセーブできないよ"), 1);
    EXPECT_THAT(heard, ElementsAre("new food 1", "goal 4", "goal 3", "end 5"));
    EXPECT_THAT(saved().levelAryIndex, IsEmpty());
}

TEST_F(LevelGoalsTest, AListenerThatFailsCannotStrandALevel) {
    startListening();
    useShortLevels();
    gameManager& game = *gameManager::instance;
    const auto fail = [](auto...) { throw std::runtime_error("broken panel"); };
    // These join the recording listeners, so each of the three events meets a listener that throws
    // while rewards and goals are being handed out.
    game.newEvent.add(&game, fail);
    game.levelStateEvent.add(&game, fail);
    game.levelUpEvent.add(&game, fail);

    data().checkLevelUp(Goal::food, 3, true);
    data().checkLevelUp(Goal::table, 2, false);
    EXPECT_GT(host.log.takeErrors("broken panel"), 0);
    EXPECT_TRUE(saved().hasItemFor2.contains(6));
    // Row 5 is the complete row of level 2, so the next goals were set up despite the failures.
    EXPECT_EQ(saved().levelAryIndex.at(Goal::complete), 5);
}

TEST_F(LevelGoalsTest, ARoomGoalStartsAtTheWallpaperInUseAndHintsOnlyAtOneOfTheTable) {
    struct Case {
        std::string wallpaper;
        int start;
        bool hints;
    };
    int wallpapers = 0;
    double hintedAt = -1;
    // A start of -1 stands for the number of wallpapers in the table, which is counted below once
    // the data is loaded.
    for (const Case& each :
         {Case{"", 0, true}, Case{"room3", 3, true}, Case{"retired", -1, false}}) {
        startListening([](saveData& save) { save.hasStory[0] = true; });
        // Set after loading, which would clear a wallpaper that the table lacks.
        saved().roomSpriteName = each.wallpaper;
        if (wallpapers == 0) {
            wallpapers = int(std::ranges::count(data().itemStateFor2->param, GoodsRow::wallpaper,
                                                &GoodsRow::type));
        }
        const std::string hint = poyorinLangs::HINT.load();
        // Notes the first moment at which a moving line shows the hint; later frames leave
        // hintedAt alone.
        afterFrame = [&] {
            const auto& ticker = *commentManager::instance->nikonikoText;
            for (const auto& line : ticker.object().getAllBelow<nikonikoTextLine>()) {
                if (hintedAt < 0 && !line->isIdle() && line->txtRender->text == hint)
                    hintedAt = host.clock.steadySeconds();
            }
        };
        useShortLevels();
        data().checkLevelUp(Goal::food, 3, true);
        data().checkLevelUp(Goal::table, 2, false);
        const double levelledAt = host.clock.steadySeconds();
        // Forgets a hint seen before the level-up, including one from the previous case.
        hintedAt = -1;

        EXPECT_EQ(saved().levelGoalCount.at(Goal::room), each.start < 0 ? wallpapers : each.start)
            << each.wallpaper;
        wait(8);
        if (each.hints) {
            EXPECT_NEAR(hintedAt - levelledAt, 4, 0.2) << each.wallpaper;
        } else {
            EXPECT_LT(hintedAt, 0) << each.wallpaper;
        }
        // The callback refers to hint, which ends with this round, so it is removed before the
        // game is killed.
        afterFrame = nullptr;
        kill();
    }
}

TEST_F(LevelGoalsTest, AFinishedGameGetsNoGoals) {
    startWith([](saveData& save) { save.nowLevel = 25; });
    EXPECT_THAT(saved().levelGoalCount, IsEmpty());
    EXPECT_THAT(saved().levelAryIndex, IsEmpty());
}

TEST_F(LevelGoalsTest, OnlyWhatIsNewIsUnlockedAndTheLastCharacterIsCelebrated) {
    startListening([](saveData& save) {
        // Ids 0 to 28 are owned, which leaves 29 as the last character. An owned item counts as
        // known even when disabled, and adding it again must not enable it.
        for (int id = 0; id < 29; ++id) save.hasChara[id] = false;
        save.itemSituation[0] = itemSituation::DISABLE;
    });
    EXPECT_FALSE(data().addItemData(contentsType::chara, 3));
    EXPECT_FALSE(data().addItemData(contentsType::item, 0));
    EXPECT_EQ(saved().itemSituation.at(0), itemSituation::DISABLE);
    EXPECT_TRUE(data().addItemData(contentsType::chara, 29));
    EXPECT_THAT(heard, ElementsAre("new chara 29"));

    // Brackets a delay of five seconds: hidden at 4.9, shown by 5.1.
    wait(4.9);
    EXPECT_FALSE(isShown("celebration"));
    wait(0.2);
    EXPECT_TRUE(isShown("celebration"));
}

}  // namespace
}  // namespace poyorin
