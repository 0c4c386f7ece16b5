/*
 * Plays the game through its menu bar and checks badges, button layout, the back key, ads,
 * sharing, touches and the coin counter. The tests start with begin(), which folds the bar out,
 * and mostly act through press(), which taps and then waits. Share plugins and device details are
 * put in place before begin(), so that the game starts with them. Tests that start the game in a
 * loop call quit() at the end of a round.
 */
#include "MenuTest.h"
#include "VornelliMediationCore/VornelliMediation.h"
#include "engine/widgets/Canvas.h"
#include "support/Languages.h"
#include "support/ScriptedSharePlugin.h"
#include "ui/hud/hasMoney.h"
#include "ui/popups/popUp.h"

namespace poyorin {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;
using Outcome = platform::SharePlugin::Outcome;

TEST_F(MenuTest, BadgesCountWhatHasNotBeenLookedAt) {
    begin(0);
    // The count at the start is kept as a base, so the test does not rely on how many badges a new
    // game shows.
    const std::size_t before = badgesOn("charaBtn");
    unlock(contentsType::chara, {3, 4});
    EXPECT_EQ(badgesOn("charaBtn"), before + 2);
    EXPECT_EQ(badgesOn("menu"), 0U);
    // Folds the bar up. The menu button then carries a single badge for everything hidden behind
    // it, however many there are.
    press("menu");
    EXPECT_EQ(badgesOn("menu"), 1U);
    press("menu");
    EXPECT_EQ(badgesOn("menu"), 0U);

    press("charaBtn");
    EXPECT_EQ(textOf("friends/tally/count"), "3");
    EXPECT_EQ(badgesOn("friend3"), 1U);
    // Friend 5 was not unlocked, so pressing it must open nothing.
    press("friend5");
    EXPECT_FALSE(isShown("popUp"));
    // The second look must change nothing: the count goes from before + 2 to before + 1 once and
    // stays there.
    for (int look = 0; look < 2; ++look) {
        press("friend3");
        press("popUp/close");
        EXPECT_EQ(badgesOn("friend3"), 0U);
        EXPECT_EQ(badgesOn("charaBtn"), before + 1);
    }

    // What was looked at has to survive in the save. A restart does not go through begin(), so the
    // steps and the press that folds the bar out are repeated by hand.
    restart();
    step(2);
    press("menu");
    EXPECT_EQ(badgesOn("charaBtn"), before + 1);
    press("charaBtn");
    EXPECT_EQ(badgesOn("friend3"), 0U);
    EXPECT_EQ(badgesOn("friend4"), 1U);
}

TEST_F(MenuTest, TheBarClosesUpWhileTheFlyerButtonIsHidden) {
    begin(0);
    const auto left = [](const char* name) { return Canvas::screenBounds(shown(name)).min.x; };
    // The distance between two neighbouring buttons. With a pitch of 100 and the story button at
    // 200, the level button belongs at 300 while the flyer is hidden and at 400 once it is back.
    const float pitch = left("storyBtn") - left("charaBtn");
    gameManager::instance->flyerBtn->setActive(false);
    // The bar is laid out again during a frame, so the positions are read after a step.
    step();
    EXPECT_NEAR(left("levelBtn"), left("storyBtn") + pitch, 0.1);
    gameManager::instance->flyerBtn->setActive(true);
    step();
    EXPECT_NEAR(left("levelBtn"), left("storyBtn") + 2 * pitch, 0.1);
}

TEST_F(MenuTest, TheBackKeyClosesThePopUpThenThePanelThenTheGame) {
    // The first two presses act alike on both platforms; after the third, the app must be quitting
    // on desktop but not on Android.
    for (const auto platform : {platform::Platform::android, platform::Platform::desktop}) {
        host.device.details.platform = platform;
        begin(0);
        press("storeBtn");
        press("shop/toy0");
        back();
        EXPECT_FALSE(isShown("popUp"));
        EXPECT_TRUE(isShown("shop"));
        back();
        EXPECT_FALSE(isShown("panels/backdrop"));
        EXPECT_FALSE(app().isQuitting());
        back();
        EXPECT_EQ(host.device.movesToBackground, 1);
        EXPECT_EQ(app().isQuitting(), platform == platform::Platform::desktop);
        quit();
    }
}

TEST_F(MenuTest, APopUpEndedByItsAnimationLeavesTheFrameAndTheBackKeyFree) {
    begin(0);
    press("storeBtn");
    press("shop/toy0");
    // Ends the pop-up without its close button or the back key, the way its animation does.
    shown("popUp").get<popUp>()->endAnime();
    // Reaching the shelf shows that the ended pop-up no longer covers it, and the toy's frame must
    // not linger in the new one.
    press("shop/food0");
    EXPECT_FALSE(isShown("popUp/toy"));
    // One press for the food's pop-up and one for the store. If the ended pop-up still claimed a
    // press, the backdrop would remain.
    back();
    back();
    EXPECT_FALSE(isShown("panels/backdrop"));
}

TEST_F(MenuTest, EveryFourthCloseOfTheBooksShowsAnInterstitial) {
    begin(0);
    // The first one is asked for by the loading scene, which this start skips.
    Vornelli::Mediation::VornelliMediation::Interstitial()->LoadAd();
    std::vector<int> closesWithAd;
    for (int count = 1; count <= 6; ++count) {
        press("storeBtn");
        press("store/close");
        // Rounds 3 and 6 open the story and the others the friends, so that both kinds of book
        // feed the same count.
        press(count % 3 == 0 ? "storyBtn" : "charaBtn");
        back();
        wait(0.3);
        if (isShown("adCard/close")) closesWithAd.push_back(count);
        // The ad must be gone before the next round, or it would lie over the buttons.
        ASSERT_TRUE(waitUntil([] { return !isShown("adCard/close"); }, 5));
    }
    // The two ads are four book closes apart: 3, 4 and 5 pass without one and 6 brings the next.
    EXPECT_THAT(closesWithAd, ElementsAre(2, 6));
}

TEST_F(MenuTest, OnlyASuccessfulSharePaysAndForTheCharacterThatWasShared) {
    auto& sharing = host.services.provide<platform::SharePlugin, support::ScriptedSharePlugin>();
    begin(0);
    unlock(contentsType::chara, {1});
    press("charaBtn");
    press("friend1");
    press("popUp/share");
    // The picture is chosen by the comic number saved for character 1. If no share was started,
    // at() throws instead of reading past the end.
    EXPECT_THAT(sharing.shown.at(0).post.imagePath,
                EndsWith(fmt::format("share_{}.png", saved().mangaIndex[1])));
    sharing.shown.at(0).answer(Outcome::cancelled);
    wait(0.5);
    EXPECT_EQ(coins(), 0);

    press("popUp/share");
    // Closes the pop-up while the second share is still unanswered, then opens another friend. The
    // answer must still count for friend 1, not for the one on screen.
    back();
    press("friend0");
    sharing.shown.at(1).answer(Outcome::done);
    wait(0.5);
    EXPECT_EQ(coins(), gameManager::instance->CharaSharePrice());
    press("dialog/yes");
    back();
    press("friend1");
    // Friend 1 has been paid for, so its share button is gone; the cancelled try before did not
    // use it up.
    EXPECT_FALSE(isShown("popUp/share"));
}

// With no server to give its share text, English and Japanese have the game's own title too.
TEST_F(MenuTest, EveryLanguageSharesInItsOwnWordsWithTheComicsCaption) {
    struct Case {
        const char* locale;
        const char* title;
        const char* comic;
    };
    const Case cases[] = {{"en_US", "Poyorin's Garden", "Four-panel comic"},
                          {"ja_JP", "ぽよりんの庭", "4コマ"},
                          {"ko_KR", "포요린의 정원", "네 컷 만화"},
                          {"zh_CN", "波优林的庭园", "四格漫画"},
                          {"zh_TW", "波優林的庭園", "四格漫畫"},
                          {"th_TH", "สวนของโปโยริน", "การ์ตูนสี่ช่อง"}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.locale);
        host.device.details.locale = each.locale;
        // A new plugin for every round, so that indexes 0 and 1 refer to this language's shares.
        auto& sharing =
            host.services.provide<platform::SharePlugin, support::ScriptedSharePlugin>();
        begin(0);
        const std::string url = gameManager::instance->socialInfoMation.shareUrl;
        gameManager::instance->socialShareChoser({});
        EXPECT_EQ(sharing.shown.at(0).post.text, fmt::format("{}\n{}", each.title, url));

        unlock(contentsType::chara, {1});
        press("charaBtn");
        press("friend1");
        press("popUp/share");
        const std::string& caption = sharing.shown.at(1).post.text;
        EXPECT_THAT(caption, StartsWith(each.comic));
        // The Japanese caption is the comic's own text, taken whole by comic number. The other
        // languages end in the title and the address.
        if (std::string_view(each.locale) == "ja_JP") {
            const int comic = saved().mangaIndex[1];
            EXPECT_EQ(caption, dataManager::instance->shareCharaTxt.at(std::size_t(comic)));
        } else {
            EXPECT_THAT(caption, EndsWith(fmt::format("\n{}\n{}", each.title, url)));
        }
        quit();
    }
}

TEST_F(MenuTest, ASharedTextFollowsThePickedLanguage) {
    auto& sharing = host.services.provide<platform::SharePlugin, support::ScriptedSharePlugin>();
    begin(0);
    gameManager::instance->socialShareChoser({});
    // The game keeps running between the two shares, so the text has to be put together when
    // sharing and not at the start.
    support::pickLanguage(Vornelli::lang::SystemLanguage::Korean);
    gameManager::instance->socialShareChoser({});
    EXPECT_THAT(sharing.shown.at(0).post.text, StartsWith("Poyorin's Garden\n"));
    EXPECT_THAT(sharing.shown.at(1).post.text, StartsWith("포요린의 정원\n"));
}

TEST_F(MenuTest, TheInfoButtonTakesTapsJustBesideIt) {
    begin(0);
    const Rect face = Canvas::screenBounds(shown("infoBtn"));
    const float middle = (face.min.y + face.max.y) / 2;
    // The miss is tried first, while the panel is still closed. A tap 20 beyond the right edge is
    // ignored and one 8 beyond it counts, so the margin ends somewhere between.
    tapAt({face.max.x + 20, middle});
    EXPECT_FALSE(isShown("info/close"));
    tapAt({face.max.x + 8, middle});
    EXPECT_TRUE(isShown("info/close"));
}

TEST_F(MenuTest, TheCameraIsHeldForAsLongAsAFingerIsOnTheInterface) {
    using Kind = platform::InputEvent::Kind;
    const auto isHeld = [] { return gameManager::instance->isShowUI; };
    begin(0);
    press("storeBtn");
    // Throws if the toy cannot be tapped, so the test does not go on with a meaningless point.
    const Vec2 shelf = tapPoint(shown("shop/toy0")).value();
    send({Kind::down, shelf});
    EXPECT_TRUE(isHeld());

    // A second finger lets go, and then the shelf closes under the first.
    send({Kind::down, {5, 5}, 1});
    send({Kind::up, {5, 5}, 1});
    send({Kind::move, shelf + Vec2{0, 60}});
    EXPECT_TRUE(isHeld());
    // The shelf goes away under a finger that is still down. Its release must end the hold all the
    // same, or the camera would stay locked.
    back();
    send({Kind::up, shelf + Vec2{0, 60}});
    EXPECT_FALSE(isHeld());
}

TEST_F(MenuTest, TheCounterClimbsToAGainAndDropsToALoss) {
    begin(100);
    const auto shownAfter = [this](std::initializer_list<int> amounts) {
        // The amounts are all handed over before the first reading, so 4 and 6 are shown as one
        // climb to 110.
        for (const int amount : amounts) gameManager::instance->moneyUI->ShowMoney(amount);
        std::vector<std::string> texts;
        // The text is read before the step, and repeats are dropped, so the list holds the changes
        // alone. The climb from 100 goes by 3 and its last step is cut short, from 109 to 110.
        for (int frame = 0; frame < 10; ++frame, step()) {
            const std::string text = textOf("hud/coins/amount");
            if (texts.empty() || texts.back() != text) texts.push_back(text);
        }
        return texts;
    };
    // No step passes the total: the counter never drops unless coins are spent.
    EXPECT_THAT(shownAfter({4, 6}), ElementsAre("103", "106", "109", "110"));
    EXPECT_THAT(shownAfter({-50}), ElementsAre("60"));
    EXPECT_THAT(shownAfter({52}), ElementsAre("112"));
    gameManager::instance->moneyUI->loadMoneyAndAnim(100);
    EXPECT_THAT(shownAfter({}), ElementsAre("212"));
    // Going on from 212 to 213 shows that the loaded amount became the counter's new base.
    EXPECT_THAT(shownAfter({1}), ElementsAre("213"));
}

}  // namespace
}  // namespace poyorin
