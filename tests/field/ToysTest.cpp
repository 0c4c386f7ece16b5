/*
 * Plays out visits to a toy, and the placing of toys and goods, in a running field.
 * openWithCushion() puts a cushion at spot 0 and sendFed() hands it characters; the tests then
 * follow who plays, who waits, who goes home and what is paid. A spot holds one player and one
 * waiter, so the order of the sendFed() calls decides the roles. The last two tests cover the
 * markers and the goods.
 */
#include "engine/graphics/SpriteRenderer.h"
#include "field/FieldTest.h"
#include "field/toys/field_itemManagerFor2.h"

namespace poyorin {
namespace {

class ToysTest : public FieldTest {
protected:
    void openWithCushion() {
        open([](saveData& save) { giveToy(save, 0, cushion); });
    }

    /// A character that has just finished a meal near the cushion.
    static Ref<chara> sendFed(int kind) {
        chara& guest = field().setCharaSaveLoad({-4, 0}, kind);
        // A character that has eaten no longer belongs to nowCharaCount, so the one just made is
        // taken out again.
        --field().nowCharaCount;
        guest.hasEaten = true;
        toys().setCharaAndMoveToPosition(guest, {}, seat(0, 0).finishTransitPos);
        return guest;
    }

    bool waitForPlayerAndWaiter() {
        return waitUntil(
            [] { return spot(0).isMoveFinish && spot(0).waitingScript->isMoveFinish; });
    }

    /// 'o' where the toy may go, 'x' where it may not.
    static std::string marks() {
        std::string all;
        for (const auto& each : toys().positions) {
            // Positions without an active enablePos are skipped, so the text is as long as the
            // number of markers on show, and empty when they are hidden.
            if (each->enablePos->isActive()) all += each->cantSetCross->isActive() ? 'x' : 'o';
        }
        return all;
    }
};

TEST_F(ToysTest, OnePlaysOneWaitsAndTheRestGoHome) {
    openWithCushion();
    const auto stranger = sendFed(acorn), first = sendFed(0), second = sendFed(0),
               third = sendFed(0);
    EXPECT_TRUE(stranger->startDestroy && third->startDestroy);
    ASSERT_TRUE(waitForPlayerAndWaiter());
    // A character is not live while it plays; one that is turned away is live again on its way
    // out, as the next test expects.
    EXPECT_FALSE(first->isLive());

    ASSERT_TRUE(waitUntil([&] { return first->startDestroy; }, field().PlayTime() + 1.1));
    EXPECT_EQ(saved().money, toyPay(cushion));
    EXPECT_EQ(spot(0).chara, second);
    EXPECT_TRUE(waitUntil([] { return saved().money == 2 * toyPay(cushion); }));
    EXPECT_TRUE(waitUntil([] { return shownCharas().size() == 13; }));
}

TEST_F(ToysTest, TheFirstCharacterGivesWayAndIsPaidOnlyForAPlayBegun) {
    openWithCushion();
    const auto player = sendFed(0), waiter = sendFed(0);
    ASSERT_TRUE(waitForPlayerAndWaiter());
    const auto rare = sendFed(sleepyhead);
    sendFed(sleepyhead);
    EXPECT_TRUE(player->isLive() && player->startDestroy && waiter->startDestroy);
    EXPECT_EQ(spot(0).chara, rare);

    // The play that was cut short does not come back with game time.
    for (int i = 0; i < 12; ++i) game().stopTime(i % 2 == 0);
    // The player is paid although its play was cut short; the waiter never began and gets nothing.
    // The two sleepyheads then bring the sum to three.
    EXPECT_EQ(saved().money, toyPay(cushion));
    EXPECT_TRUE(waitUntil([] { return saved().money == 3 * toyPay(cushion); }, 40));
}

TEST_F(ToysTest, AWaiterThatIsTurnedAwayJustAsItMovesUpLeavesNoTrace) {
    openWithCushion();
    sendFed(0);
    const auto waiter = sendFed(0);
    // The waiter is already spot(0).chara here but has not begun to play, so it leaves unpaid. The
    // two payments below belong to the first player and the sleepyhead.
    ASSERT_TRUE(waitUntil([&] { return spot(0).chara == waiter; }));
    sendFed(sleepyhead);
    EXPECT_EQ(spot(0).hasAndWaitCharaCount(), 1);
    EXPECT_TRUE(waitUntil([] { return shownCharas().size() == 13 && !spot(0).hasChara(); }, 40));
    EXPECT_EQ(saved().money, 2 * toyPay(cushion));
}

TEST_F(ToysTest, RemovingAToySendsBothHomeAndCollectsItsCoins) {
    openWithCushion();
    spot(0).showPrice(50);
    const auto player = sendFed(0), waiter = sendFed(0);
    ASSERT_TRUE(waitForPlayerAndWaiter());
    toys().disableItemPos(cushion);
    EXPECT_TRUE(player->isLive() && player->startDestroy && waiter->startDestroy);
    game().stopTime(true);
    game().stopTime(false);
    wait(10);
    // Exactly the 50 from the coin box arrive. Removing the toy pays nothing for the play under
    // way, unlike giving way to another character.
    EXPECT_EQ(game().money, 50);
    EXPECT_TRUE(saved().hasItemPos.empty());
    EXPECT_EQ(saved().itemSituation[cushion], itemSituation::DISABLE);
    EXPECT_EQ(saved().setPositionCanDoCharaID, std::vector{0});
}

TEST_F(ToysTest, AnAbsenceFinishesAsManyPlaysAsFitIntoIt) {
    openWithCushion();
    for (const int plays : {1, 2}) {
        const int before = saved().money;
        sendFed(0);
        sendFed(0);
        ASSERT_TRUE(waitForPlayerAndWaiter());
        // After one play length the player is done and the waiter has moved up, leaving 2 - 1 = 1
        // at the spot; after two the spot is empty.
        away(plays * field().PlayTime() + 1);
        EXPECT_EQ(saved().money - before, plays * toyPay(cushion));
        EXPECT_EQ(spot(0).hasAndWaitCharaCount(), 2 - plays);
        ASSERT_TRUE(waitUntil([] { return !spot(0).hasChara(); }));
        EXPECT_EQ(saved().money - before, 2 * toyPay(cushion));
    }
}

TEST_F(ToysTest, MarksShowWhereAToyMayGoAndATapPlacesIt) {
    openWithCushion();
    toys().showCanDoSetItemPos(flowerBed);
    EXPECT_EQ(marks(), "xxx");
    tap("spot1/marker");
    wait(0.5);
    tap("dialog/yes");
    toys().clickStoreBtnEvent();
    EXPECT_EQ(saved().itemSituation[flowerBed], itemSituation::DISABLE);

    saved().moveAndZoom = 2;
    toys().showCanDoSetItemPos(flowerBed);
    EXPECT_EQ(marks(), "xxxooooooooooooo");
    toys().hideCanDoSetItemPos();

    toys().showCanDoSetItemPos(drum);
    EXPECT_EQ(marks(), "oooxxxxxxx");
    wait(0.5);
    // An open marker places the toy at once, without a dialog. The drum takes the cushion's place
    // and the markers disappear.
    tap("spot0/marker");
    EXPECT_EQ(marks(), "");
    EXPECT_EQ(saved().hasItemPos[0], drum);
    EXPECT_EQ(saved().itemSituation[cushion], itemSituation::DISABLE);
}

TEST_F(ToysTest, GoodsNeverShrinkTheFieldAndOneWallpaperHangsAtATime) {
    open([](saveData& save) {
        // The save hangs item 6 although hasItemFor2 denies it. The loop below does not name 6,
        // yet it must end as DISABLE.
        save.hasItemFor2[6] = false;
        save.itemSituationFor2[6] = itemSituation::SET;
    });
    auto& goods = *shown("goods").get<field_itemManagerFor2>();
    for (const int id : {10, 9, 3, 8}) goods.setAction(id);
    EXPECT_EQ(saved().moveAndZoom, 2);
    EXPECT_EQ(saved().tableCount, 4);
    EXPECT_TRUE(isShown("table3/countion"));
    EXPECT_EQ(saved().itemSituationFor2[6], itemSituation::DISABLE);
    EXPECT_EQ(saved().roomAddFlyerTime, 3 * game().RoomAddFlyerTime());

    restart();
    EXPECT_THAT(shown("wallpaper").get<SpriteRenderer>()->sprite->name(),
                ::testing::EndsWith("room3"));
}

}  // namespace
}  // namespace poyorin
