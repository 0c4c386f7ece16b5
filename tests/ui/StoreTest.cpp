/*
 * Shops in the running store and checks the pop-up's wording, the coins, the save and the
 * situation of the wares. openStore() starts a game with a given sum and unlocks wares, look()
 * opens a ware's pop-up and choose() also presses its button. That one button buys, places or
 * hangs, depending on the ware's situation, so the order of calls matters. Prices mostly come from
 * the wares themselves, so that most sums hold if a price changes.
 */
#include "MenuTest.h"
#include "core/poyorinLangs.h"
#include "devserver/Content.h"
#include "engine/widgets/Text.h"
#include "ui/store/storePanel.h"

namespace poyorin {
namespace {

using enum itemSituation;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::Pair;

constexpr Ware cushion{contentsType::item, 0};
// An id counts within its kind: item 1 is the drum and food 1 the rice balls.
constexpr Ware drum{contentsType::item, 1};
constexpr Ware flowerBed{contentsType::item, 7};
constexpr Ware riceBalls{contentsType::food, 1};
// Tables, wallpapers and meadows share the item2 kind and differ by id alone.
constexpr Ware secondTable{contentsType::item2, 1};
constexpr Ware thirdTable{contentsType::item2, 2};
constexpr Ware gingham{contentsType::item2, 6};
constexpr Ware seaside{contentsType::item2, 7};
constexpr Ware meadow{contentsType::item2, 9};
constexpr Ware largerMeadow{contentsType::item2, 10};
// Enough for whatever a test buys, so that coins do not decide the outcome.
constexpr int fortune = 100'000;

class StoreTest : public MenuTest {
protected:
    void openStore(int money, const std::vector<Ware>& onSale) {
        begin(money);
        // Unlocked before the store opens. The cushion needs no unlocking, which is why some tests
        // pass an empty list.
        for (const Ware& ware : onSale) unlock(ware.kind, {ware.id});
        press("storeBtn");
    }

    void look(const Ware& ware) {
        // Any kind besides item and item2 is taken for food. The seaside wallpaper, item2 with id
        // 7, becomes "shop/goods7".
        const char* name = ware.kind == contentsType::item    ? "toy"
                           : ware.kind == contentsType::item2 ? "goods"
                                                              : "food";
        press(fmt::format("shop/{}{}", name, ware.id));
    }

    /// Opens the ware's pop-up and presses its button.
    void choose(const Ware& ware) {
        look(ware);
        press("popUp/buy");
    }

    static bool dialogSays(const poyorinLangs::Key& key) {
        const auto texts = shown("dialog").getAllBelow<Text>();
        return std::ranges::any_of(texts, [&](const Ref<Text>& text) {
            // The key is loaded at the time of the call, so the check works in whichever language
            // the game runs. Texts that are not live are ignored, even if their words match.
            return text->isLive() && text->text == key.load();
        });
    }
};

TEST_F(StoreTest, AToyIsBoughtPlacedAndPutAway) {
    openStore(60, {});
    // The sum is meant to match the price exactly, the edge at which buying must still work. If
    // the price changes, the test stops here.
    ASSERT_EQ(coins(), cushion.price());
    choose(cushion);
    EXPECT_EQ(saved().money, 0);
    EXPECT_EQ(textOf("popUp/coins"), "Your coins: 0");
    EXPECT_EQ(textOf("popUp/buy"), "Place");
    EXPECT_TRUE(isShown("shop/toy0/owned"));

    press("popUp/buy");
    EXPECT_FALSE(isShown("shop"));
    EXPECT_TRUE(isShown("placing"));
    press("spot1/marker");
    EXPECT_FALSE(isShown("placing"));
    // The save maps a spot to the toy's id: spot 1 holds toy 0.
    EXPECT_THAT(saved().hasItemPos, ElementsAre(Pair(1, cushion.id)));

    press("storeBtn");
    press("myToysTab");
    EXPECT_TRUE(isShown("myToys/toy0/placed"));
    EXPECT_FALSE(isShown("myToys/toy1"));
    press("myToys/toy0");
    EXPECT_FALSE(isShown("popUp/coins"));
    EXPECT_EQ(textOf("popUp/buy"), "Put away");
    press("popUp/buy");
    // Here DISABLE means owned but not set out: the shop goes on to offer "Place" and not a sale.
    EXPECT_EQ(cushion.situation(), DISABLE);
    EXPECT_THAT(saved().hasItemPos, IsEmpty());

    press("storeBtn");
    press("shopTab");
    look(cushion);
    EXPECT_EQ(textOf("popUp/buy"), "Place");
}

TEST_F(StoreTest, NothingIsSoldForTooFewCoins) {
    // Two toys or tables, a wallpaper, a meadow and a food, so that the different kinds of
    // purchase are refused. The 199 coins have to stay below the price of every one.
    const std::vector<Ware> wares{drum, secondTable, gingham, meadow, riceBalls};
    openStore(199, wares);
    for (const Ware& ware : wares) {
        look(ware);
        EXPECT_TRUE(isShown("popUp/notEnoughCoins")) << ware.name();
        // With too few coins the button just closes the pop-up, and the ware stays on sale.
        press("popUp/buy");
        EXPECT_FALSE(isShown("popUp"));
        EXPECT_EQ(ware.situation(), SALE);
    }
    EXPECT_EQ(coins(), 199);
    EXPECT_EQ(host.audio.timesPlayed("buy_item"), 0);
}

TEST_F(StoreTest, PlacingCanBeCalledOffInThreeWays) {
    openStore(fortune, {});
    // Bought once up front, so that choosing it in the loop starts the placing instead of a sale.
    choose(cushion);
    press("popUp/close");
    const std::function<void()> ways[] = {[&] { tap("placing/cancel"); }, [&] { back(); },
                                          [&] { tap("storeBtn"); }};
    for (const auto& callOff : ways) {
        // A way of calling off may leave the store open or closed, so the button is pressed just
        // when it is needed.
        if (!isShown("shop")) press("storeBtn");
        choose(cushion);
        // Proves that placing had begun; without it the checks after the call-off could pass for
        // nothing.
        ASSERT_TRUE(isShown("spot0/marker"));
        callOff();
        step(2);
        EXPECT_FALSE(isShown("spot0/marker"));
        EXPECT_FALSE(isShown("placing"));
        EXPECT_EQ(cushion.situation(), DISABLE);
    }
}

TEST_F(StoreTest, AnOutdoorToyAsksUntilThereIsAMeadow) {
    constexpr Ware swing{contentsType::item, 8};
    openStore(fortune, {flowerBed, swing, meadow});
    choose(flowerBed);
    EXPECT_TRUE(dialogSays(poyorinLangs::ITEM_POP_UP::DID_YOU_BUY));
    press("dialog/no");
    EXPECT_EQ(coins(), fortune);
    // Declining leaves the pop-up open, so its button can be pressed again without another look.
    press("popUp/buy");
    press("dialog/yes");
    EXPECT_EQ(flowerBed.situation(), BUY);
    EXPECT_EQ(textOf("popUp/coins"), "Your coins: " + withThousands(fortune - flowerBed.price()));
    press("popUp/close");

    // With an outdoor toy already owned, the meadow is sold without a question and the notice
    // comes at once. The next test covers the other case.
    choose(meadow);
    EXPECT_TRUE(dialogSays(poyorinLangs::UP_FIELD));
    press("dialog/yes");
    choose(swing);
    EXPECT_EQ(swing.situation(), BUY);
}

TEST_F(StoreTest, TheFirstMeadowAsksWhenNoToyCouldStandThere) {
    openStore(fortune, {meadow, largerMeadow});
    choose(meadow);
    EXPECT_TRUE(dialogSays(poyorinLangs::CAN_YOU_BUY_OUT));
    // The question and the notice after it use the same button: this press buys, and the one below
    // closes the notice.
    press("dialog/yes");
    EXPECT_TRUE(dialogSays(poyorinLangs::UP_FIELD));
    press("dialog/yes");
    choose(largerMeadow);
    EXPECT_TRUE(dialogSays(poyorinLangs::UP_FIELD_MORE));
    // One for the first meadow and two for the larger one, already saved while the notice is still
    // open.
    EXPECT_EQ(saved().moveAndZoom, 2);
    EXPECT_EQ(coins(), fortune - meadow.price() - largerMeadow.price());
}

TEST_F(StoreTest, TheMeadowNoticeIsClosedInThePlayersOwnWords) {
    for (const char* locale : {"ko_KR", "zh_CN", "zh_TW", "th_TH"}) {
        host.device.details.locale = locale;
        openStore(fortune, {meadow});
        choose(meadow);
        press("dialog/yes");
        ASSERT_TRUE(dialogSays(poyorinLangs::UP_FIELD)) << locale;
        // Korean, Chinese and Thai words contain no Latin letters, so one found here would mean
        // that the button fell back to English.
        EXPECT_THAT(textOf("dialog/yes"), Not(ContainsRegex("[A-Za-z]"))) << locale;
        quit();
    }
}

TEST_F(StoreTest, QuittingRightAfterTheQuestionKeepsTheMeadow) {
    openStore(fortune, {meadow});
    choose(meadow);
    // A plain tap without the wait of press(), so the restart comes before the notice has settled.
    // The purchase must be saved by then.
    tap("dialog/yes");
    ASSERT_TRUE(meadow.isOwned());
    restart();
    EXPECT_EQ(saved().moveAndZoom, 1);
}

TEST_F(StoreTest, TablesAreBoughtInOrderAndOnce) {
    openStore(fortune, {secondTable, thirdTable});
    // Refused although there are coins enough, because the second table is not owned yet.
    choose(thirdTable);
    EXPECT_TRUE(dialogSays(poyorinLangs::PLEASE_BUY_PREVIOUS));
    press("dialog/yes");
    press("popUp/close");
    choose(secondTable);
    choose(thirdTable);
    // An owned table can still be looked at, but pressing its button again must cost nothing, as
    // the sum below confirms.
    choose(secondTable);
    EXPECT_EQ(textOf("popUp/buy"), "Owned");
    EXPECT_EQ(saved().tableCount, 3);
    EXPECT_EQ(coins(), fortune - secondTable.price() - thirdTable.price());
}

TEST_F(StoreTest, WallpapersHangWhenBoughtAndCanBeSwapped) {
    openStore(fortune, {gingham, seaside});
    choose(gingham);
    choose(seaside);
    EXPECT_EQ(saved().roomSpriteName, "room2");
    // Choosing a wallpaper that is already owned hangs it for free and closes the store, so the
    // store has to be opened again afterwards.
    choose(gingham);
    EXPECT_EQ(saved().roomSpriteName, "room1");
    EXPECT_FALSE(isShown("shop"));
    press("storeBtn");
    choose(seaside);
    // One wallpaper hangs at a time: setting the seaside takes the gingham down without giving it
    // up.
    EXPECT_EQ(gingham.situation(), DISABLE);
    EXPECT_EQ(seaside.situation(), SET);
    EXPECT_EQ(coins(), fortune - gingham.price() - seaside.price());
}

TEST_F(StoreTest, AFoodIsPaidOnceAndClosesTheStore) {
    openStore(fortune, {riceBalls});
    choose(riceBalls);
    // The first press paid; this second one uses the food, closes the store and must not charge
    // again.
    press("popUp/buy");
    EXPECT_FALSE(isShown("shop"));
    EXPECT_EQ(riceBalls.situation(), DISABLE);
    EXPECT_EQ(coins(), fortune - riceBalls.price());
}

TEST_F(StoreTest, AGoalReachedByAPurchaseShowsInFrontOfThePopUp) {
    // Starts at level 0 in place of the cleared levels that begin() sets, so that a purchase can
    // reach a goal. openStore() has no way to pass such an edit.
    begin(fortune, [](saveData& save) { save.nowLevel = 0; });
    unlock(riceBalls.kind, {riceBalls.id});
    press("storeBtn");
    choose(riceBalls);
    EXPECT_TRUE(isShown("panels/backdrop"));
    // A tap point exists just when the button can be reached, so the level panel must lie in front
    // of the pop-up.
    EXPECT_TRUE(tapPoint(shown("levels/close")));
    ASSERT_TRUE(waitUntil([] { return !isShown("levels/close"); }, 10));
    step();
    // Compared with the coins held now and not with the sum after the sale, so a change made in
    // the meantime must show too.
    EXPECT_THAT(textOf("popUp/coins"), testing::EndsWith(withThousands(coins())));
    back();
    EXPECT_FALSE(isShown("popUp") || isShown("panels/backdrop"));
}

TEST_F(StoreTest, ThePromotionRowComesFromTheServer) {
    devserver::DevServer server;
    devserver::serveGameBundles(server);
    // The address has to be known before the game starts, and the row is then awaited because its
    // content arrives later.
    host.device.details.servers = server.url();
    openStore(0, {});
    ASSERT_TRUE(waitUntil([] { return isShown("store/ad1"); }, 5));
    step();
    press("store/ad1");
    EXPECT_THAT(host.links.opened, ElementsAre(testing::EndsWith("/android")));
}

TEST_F(StoreTest, ThePromotionRowSkipsIconsWithoutALink) {
    openStore(0, {});
    EXPECT_FALSE(isShown("store/ads"));
    const SpriteRef icon = assets().sprite("ui/icon/star");
    auto& store = *shown("store").get<storePanel>();
    // The first list is empty, so the link in the second must not bring up a row on its own.
    store.showAds({{}, {"https://example.com/a"}, {icon}});
    step();
    EXPECT_FALSE(isShown("store/ads")) << "a record without links for iOS shows nothing";

    // Three icons but one usable link: the first is empty, the second is filled and the third is
    // missing. The buttons are numbered by what is shown, so "ad0" opens the second link.
    store.showAds({{"ios"}, {"", "https://example.com/b"}, {icon, icon, icon}});
    step();
    press("store/ad0");
    EXPECT_THAT(host.links.opened, ElementsAre("https://example.com/b"));
    EXPECT_FALSE(isShown("store/ad1"));
}

}  // namespace
}  // namespace poyorin
