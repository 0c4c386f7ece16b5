/*
 * Checks how characters are chosen, counted, queued, moved and sent home on the real field. Tests
 * edit the save before the game opens, then let it run or call the spawning methods directly. A
 * character object is reused after it leaves, so its own state, the field's count and the saved
 * tally have to follow arrivals and departures. Some tests repeat random draws many times to make
 * a wrong one show up.
 */
#include <set>

#include "engine/graphics/Camera.h"
#include "field/FieldTest.h"

namespace poyorin {
namespace {

using CharactersTest = FieldTest;

TEST_F(CharactersTest, AFirstRunFillsTheQueueAndPutsTheRestOnTheMeadow) {
    start("fieldSean");
    step();
    EXPECT_EQ(field().nowCharaCount, fieldSean::FIRST_SHOW_CHARA);
    EXPECT_EQ(std::ranges::count_if(shownCharas(), [](const auto& c) { return c->isFocus; }), 8);
    restart();
    step();
    EXPECT_EQ(shownCharas().size(), fieldSean::FIRST_SHOW_CHARA);
}

TEST_F(CharactersTest, AnEmptyFieldDrawsOneRoundOfVisitorsWhoQueueUp) {
    open([](saveData& save) { save.hasCharaField.clear(); });
    field().autoSpownChara();
    wait(60);
    EXPECT_EQ(field().nowCharaCount, field().maxAutoCharaCount_field);
    const auto queue = field().waitingPosPerent->getAllBelow<waitingPos>();
    for (int i = 0; i < int(queue.size()); ++i) {
        // Places fill from the front without gaps: with n visitors, exactly places 0 to n - 1 are
        // reached.
        EXPECT_EQ(queue[std::size_t(i)]->isMoveFinish, i < field().nowCharaCount) << i;
    }
}

TEST_F(CharactersTest, AToyThatReplacesAnotherDrawsItsOwnCharacter) {
    open([](saveData& save) { giveToy(save, 0, cushion); });
    spot(0).resetItemAndAllChara();
    spot(0).setItem(drum);
    std::set<int> kinds;
    // With 300 draws both kinds are all but certain to turn up, and a sleepyhead among them would
    // mean that the removed cushion still counts.
    for (int i = 0; i < 300; ++i) kinds.insert(field().getNewCharaID());
    EXPECT_EQ(kinds, (std::set{0, acorn}));
}

TEST_F(CharactersTest, AFlyerBringsNoNewFaceInItsOpeningSecondsAndOneRightAfter) {
    open([](saveData& save) { giveToy(save, 0, cushion); });
    // The clock counts down from its start value. At 6 below it each draw still gives kind 0; one
    // more second down, a new face is due.
    savedClocks().buyAddCharaTime = game().StartBuyAddCharaTime() - 6;
    for (int i = 0; i < 100; ++i) ASSERT_EQ(field().getNewCharaID(), 0);

    --savedClocks().buyAddCharaTime;
    const auto choice = field().outSideSpownChara();
    EXPECT_TRUE(choice.isNew);
    EXPECT_EQ(choice.charaID, sleepyhead);
    EXPECT_EQ(findAllWithTag("new").empty(), false);
    EXPECT_EQ(saved().hasCharaField[sleepyhead], 1);
}

TEST_F(CharactersTest, OnlyReadingMyIDClaimsACharacter) {
    open();
    chara& guest = *shownCharas().back();
    guest.setMyID("guest");
    EXPECT_EQ(guest.checkMyID(), "guest");
    EXPECT_FALSE(guest.isFocus);
    EXPECT_EQ(guest.MyID(), "guest");
    EXPECT_TRUE(guest.isFocus);
}

TEST_F(CharactersTest, AWalkersLastPointCanBeReplaced) {
    open();
    chara& guest = *shownCharas().back();
    guest.walk({{1, 5}, {2, 5}, {3, 5}});
    // The walk takes {1, 5} as its current target and queues the other two, so the queued {3, 5}
    // is the one replaced. After stopMove nothing is queued, so the new point becomes the target
    // itself and the queue stays empty.
    guest.clearNextLastAndAddPosition({4, 5});
    EXPECT_EQ(guest.TargetPosPool(), (std::deque<Vec2>{{2, 5}, {4, 5}}));

    guest.stopMove();
    guest.clearNextLastAndAddPosition({5, 5});
    EXPECT_TRUE(guest.isWalking() && guest.TargetPosPool().empty());
}

TEST_F(CharactersTest, ARecycledCharacterTakesItsNewKindAndLosesItsMark) {
    open();
    chara& guest = field().setChara({5, 5}, sleepyhead, true);
    guest.setLayer(3);
    EXPECT_EQ(guest.getLayer(), 3);
    // A departure takes both calls: the first releases the object, the second keeps the field's
    // count in step.
    guest.destroyChara();
    field().charaDecrement(sleepyhead);

    ++saved().hasCharaField[acorn];
    EXPECT_EQ(&field().setCharaSaveLoad({5, 5}, acorn), &guest);
    step();
    EXPECT_EQ(guest.Money(), dataManager::instance->charaState->row(acorn).money);
    EXPECT_TRUE(guest.object().childrenTagged("new").empty());
}

TEST_F(CharactersTest, WanderersStayOnTheMeadow) {
    open([](saveData& save) { save.hasCharaField[0] = 60; });
    for (int frame = 0; frame < 4000; ++frame) app().step(0.05);
    for (const auto& each : shownCharas()) {
        EXPECT_TRUE((Rect{{-12, 2.8F}, {32, 27}}.contains(each->object().position())));
    }
}

TEST_F(CharactersTest, TheLongestFramesMissNoSlotAndEveryLeaverGoes) {
    open([](saveData& save) {
        furnishFully(save);
        save.hasCharaField[0] = 12;
    });
    // With no automatic visitors, twelve guests meet twelve portions, so the box must end up with
    // exactly twelve meals.
    field().maxAutoCharaCount_field = 0;
    for (int frame = 0; frame < 4000 && !(frame > 0 && shownCharas().empty()); ++frame) {
        app().step(0.05);
    }
    wait(15);
    EXPECT_TRUE(shownCharas().empty());
    EXPECT_EQ(box().totalPrice(), 12 * plate(0).Money());
    for (const auto& each : toys().positions) EXPECT_EQ(each->hasAndWaitCharaCount(), 0);
}

TEST_F(CharactersTest, EveryWayHomeEndsOutOfSightOfTheWidestView) {
    open(furnishFully);
    std::vector<Vec2> ends{toys().noPosition.back()};
    for (const auto& each : toys().positions) ends.push_back(each->finishTransitPos.back());

    const Vec2 middle = screenSize / 2;
    for (int i = 0; i < 4; ++i) pinch(middle, 0.5F);
    for (const Vec2 pull : {Vec2{400, 200}, Vec2{-400, -200}}) {
        for (int i = 0; i < 3; ++i) drag(middle, middle + pull);
        wait(1);
        ASSERT_GT(Camera::main()->orthographicSize, 13);
        for (const Vec2 end : ends) {
            // Viewport coordinates run from 0 to 1 across the view, so this rectangle also covers
            // a margin outside it.
            const Vec2 seen = Camera::main()->worldToViewport(end);
            EXPECT_FALSE((Rect{{-0.25F, -0.25F}, {1.25F, 1.25F}}.contains(seen))) << end.x;
        }
    }
}

}  // namespace
}  // namespace poyorin
