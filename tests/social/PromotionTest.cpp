/*
 * Plays the offers to share and to review the game, and checks when the 500 coins are paid, when
 * an offer ends, and which text and picture a share carries. Locale, server address and scripted
 * plugins are set on the fake host before the game begins. The tests then tap through balloons and
 * sheets and read the result from the saved data, the clipboard, the opened links or the log.
 * Saved data outlives a restart, which is how the tests check that an offer pays only once.
 */
#include "core/gameManager.h"
#include "core/poyorinLangs.h"
#include "core/save/saveData.h"
#include "devserver/Content.h"
#include "engine/widgets/Text.h"
#include "support/GameTest.h"
#include "support/Languages.h"
#include "support/ScriptedSharePlugin.h"

namespace poyorin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
namespace SHARE = poyorinLangs::SHARE;

class Promotion : public support::GameTest {
protected:
    // Starts with no money, so that the balance later is just what the offers have paid.
    void begin() {
        startWith([](saveData& save) { save.money = 0; });
        step(2);
    }

    static gameManager& game() { return *gameManager::instance; }
    std::string pictures() const { return host.device.details.picturesFolder; }

    void press(std::initializer_list<const char*> paths) {
        for (const char* path : paths) {
            tap(path);
            // Gives the balloon or sheet that a tap opens time to appear before the next path is
            // tapped.
            wait(0.3);
        }
    }
};

TEST_F(Promotion, SharingPaysOnceAndNotForACancel) {
    begin();
    game().shareSpecialPopUp();
    // Cancelling the sheet leaves the balloon open, so its button can be tapped again. The second
    // sheet is then dismissed with back, the other way to cancel.
    press({"balloon/accept", "shareSheet/cancel", "balloon/accept"});
    back();
    EXPECT_FALSE(saved().endSocialShare);
    press({"balloon/close"});

    restart();
    step(2);
    // The offer was closed but not used up, so after a restart it comes back as a button.
    EXPECT_EQ(textOf("promotionBtn"), SHARE::COIN_PROMO.load());
    press({"promotionBtn", "balloon/accept"});
    // Opening the share sheet pays nothing yet; the coins come with the save.
    EXPECT_EQ(saved().money, 0);
    press({"shareSheet/save"});
    EXPECT_EQ(textOf("dialog"), SHARE::COIN_THX.load());
    EXPECT_EQ(saved().money, 500);
    EXPECT_FALSE(isShown("promotion/balloon"));

    restart();
    step(2);
    EXPECT_FALSE(isShown("promotionBtn"));
    // Called directly, the offer still opens and shares after it has ended, but the balance stays
    // at 500 and does not become 1000.
    game().shareSpecialPopUp();
    press({"balloon/accept", "shareSheet/save"});
    EXPECT_EQ(saved().money, 500);
}

TEST_F(Promotion, WithdrawnOffersStayAway) {
    // Both offers are marked as pending, so hideAllShareBtn has to withdraw the two of them, and
    // the withdrawal has to last through a restart.
    startWith([](saveData& save) { save.shareSpecialBtn = save.hyoukaSpecialBtn = true; });
    step(2);
    EXPECT_EQ(textOf("promotionBtn"), SHARE::COIN_PROMO.load());
    game().hideAllShareBtn();
    EXPECT_FALSE(isShown("promotionBtn"));
    restart();
    step(2);
    EXPECT_FALSE(isShown("promotionBtn"));
}

TEST_F(Promotion, AReviewThatCountsAfterItsBalloonWasClosedPaysOnceAndEndsTheOffer) {
    begin();
    // This absence comes before the offer is accepted, so it must not pass for a visit to the
    // store; the balance is still 0 below.
    away(1);
    game().hyoukaSpecialPopUp();
    press({"balloon/accept", "balloon/close"});
    EXPECT_THAT(host.links.opened, ElementsAre(game().androidStoreUrl));
    EXPECT_EQ(saved().money, 0);

    // Two returns after the visit make one payment and one line in the log, though the balloon is
    // already closed.
    away(1);
    away(1);
    EXPECT_EQ(saved().money, 500);
    EXPECT_TRUE(saved().endReview);
    EXPECT_FALSE(isShown("promotionBtn"));
    EXPECT_THAT(host.log.linesWith("review 評価 :500Coin"), SizeIs(1));

    restart();
    step(2);
    game().hyoukaSpecialPopUp();
    press({"balloon/accept"});
    away(1);
    EXPECT_EQ(saved().money, 500);
}

TEST_F(Promotion, OfflineThereIsOnlyAnAlert) {
    begin();
    host.device.online = false;
    // Both offers go through the same steps by way of pointers to member functions.
    for (const auto offer : {&gameManager::shareSpecialPopUp, &gameManager::hyoukaSpecialPopUp}) {
        (game().*offer)();
        press({"balloon/accept"});
        EXPECT_EQ(textOf("alert"), poyorinLangs::INTERNET_STATE::NO_CONNECT.load());
        press({"alert/ok"});
        // For the review offer, leaving and coming back would otherwise count as a review. Offline
        // no link was opened, so nothing may be paid and the balloon stays.
        away(1);
        EXPECT_TRUE(isShown("promotion/balloon"));
    }
    EXPECT_EQ(saved().money, 0);
    EXPECT_FALSE(saved().endSocialShare || saved().endReview);
    EXPECT_THAT(host.links.opened, IsEmpty());
}

TEST_F(Promotion, TheInfoPanelSharesTheLanguagesPictureAndTextWithoutPay) {
    host.device.details.locale = "th_TH";
    begin();
    press({"infoBtn", "info/share", "shareSheet/save"});
    EXPECT_EQ(host.device.clipboard, "สวนของโปโยริน\n" + game().socialInfoMation.shareUrl);
    // The name of the saved picture is not fixed here, so it is taken from the listing, which must
    // hold exactly one file.
    const auto files = host.files.list(pictures());
    ASSERT_THAT(files, SizeIs(1));
    const std::string path = pictures() + "/" + files[0];
    EXPECT_TRUE(host.files.read(path) ==
                host.files.read(host.device.details.streamingFolder + "/share/Thai.png"));
    // The player's own words for the folder, and no path.
    EXPECT_EQ(textOf("toast"), "คัดลอกข้อความแล้ว และเก็บรูปไว้ในโฟลเดอร์รูปภาพแล้ว");

    // Sharing and reviewing from the info panel end both offers even though they pay nothing.
    press({"info/review"});
    away(1);
    EXPECT_TRUE(saved().endSocialShare && saved().endReview);
    EXPECT_EQ(saved().money, 0);
}

TEST_F(Promotion, TheServersShareTextHasTheSayAndTheGamesOwnTitleOnlyStandsInForIt) {
    const std::string news = "Spring has come to the garden #poyorin";
    devserver::DevServer server;
    // No value in served means that the game has no server at all, while an empty string is a
    // server that sends an empty text. The title is the first line that the share should have.
    struct Case {
        const char* locale;
        std::optional<std::string> served;
        std::string title;
    };
    using namespace std::string_literals;
    // A text of nothing but blanks, whether plain, wide, no-break or zero-width, counts as none
    // and gives way to the title in the player's language. The s suffix keeps a NUL inside a
    // literal, where a plain C string would end at it.
    const Case cases[] = {
        {"en_US", news, news},
        {"ja_JP", news, news},
        {"en_US", "", "Poyorin's Garden"},
        {"en_US", " \n\t\u3000\u00a0\u200b", "Poyorin's Garden"},
        {"ja_JP", "\u3000"s + '\0', "ぽよりんの庭"},
        // A NUL would end the text early wherever it is a C string, as it is to the clipboard.
        {"en_US", "Spring has come\0 to the garden"s, "Spring has come to the garden"},
        {"en_US", std::nullopt, "Poyorin's Garden"},
        {"ja_JP", std::nullopt, "ぽよりんの庭"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("{} {}", each.locale, each.served.value_or("(no server)")));
        host.device.details.locale = each.locale;
        host.device.details.servers = each.served ? server.url() : "";
        if (each.served) devserver::serveGameBundles(server, {.shareTxt = each.served});
        begin();
        if (each.served) {
            // The text is stored just as served, blanks and NUL included, and is only tidied for
            // the share. Without this wait, the game's own title could show merely because the
            // answer was not there yet.
            const auto hasArrived = [&] { return game().socialInfoMation.shareTxt == each.served; };
            ASSERT_TRUE(waitUntil(hasArrived, 5));
        }
        press({"infoBtn", "info/share"});
        const std::string shared = each.title + "\n" + game().socialInfoMation.shareUrl;
        EXPECT_EQ(textOf("shareSheet/note"), shared);
        press({"shareSheet/save"});
        EXPECT_EQ(host.device.clipboard, shared);
        // The next case begins a new game with its own locale and server, so this one has to end
        // first.
        quit();
    }
}

TEST_F(Promotion, TheShareSheetShowsTheServersTextAsItIsWithinItsNoteAndCopiesItWhole) {
    const std::string news = "Spring has come to the garden #poyorin";
    std::string tinyTags;
    // 500 tags of 8 characters put 4000 characters of would-be markup before the news.
    for (int tag = 0; tag < 500; ++tag) tinyTags += "<size=1>";
    // The news and a space are 39 characters, so the loop stops after 103 copies, at 4017.
    std::string longNews;
    while (longNews.size() < 4000) longNews += news + " ";
    devserver::DevServer server;
    host.device.details.servers = server.url();
    // Read as markup, the first text would be huge and the second tiny. Shown as they are, the
    // tags are plain characters that the note must find room for.
    for (const std::string& served : {"<size=120>" + news, tinyTags + news, longNews}) {
        SCOPED_TRACE(served.substr(0, 40));
        devserver::serveGameBundles(server, {.shareTxt = served});
        begin();
        ASSERT_TRUE(waitUntil([&] { return game().socialInfoMation.shareTxt == served; }, 5));
        press({"infoBtn", "info/share"});
        // Legible texts stay inside their rectangles, so the note keeps off the title, the hint
        // and the buttons.
        EXPECT_THAT(illegibleTexts(), IsEmpty());
        Text& words = *shown("shareSheet/note/text").get<Text>();
        EXPECT_GE(words.preferredSize().y, float(words.minFontSize)) << "shrunk to a dot";
        press({"shareSheet/save"});
        EXPECT_EQ(host.device.clipboard, served + "\n" + game().socialInfoMation.shareUrl);
        quit();
    }
}

TEST_F(Promotion, AServersShareTextThatComesAfterAShareIsUsedAtTheNextOne) {
    const std::string news = "Spring has come to the garden #poyorin";
    devserver::DevServer server;
    devserver::serveGameBundles(server, {.shareTxt = news});
    host.device.details.servers = server.url();
    bool isSlow = true;
    // The flag is captured by reference, so clearing it later lets the held request through.
    // Requests to other addresses are not held.
    host.http.holds = [&](const platform::HttpRequest& request) {
        return isSlow && request.url.ends_with("/socialinfo");
    };
    auto& sharing = host.services.provide<platform::SharePlugin, support::ScriptedSharePlugin>();
    begin();
    // This share happens while the answer is held back, so it gets the game's own title, and it
    // keeps that title after the news arrives.
    game().socialShareChoser({});
    isSlow = false;
    ASSERT_TRUE(waitUntil([&] { return game().socialInfoMation.shareTxt == news; }, 5));
    game().socialShareChoser({});
    ASSERT_THAT(sharing.shown, SizeIs(2));
    const std::string url = "\n" + game().socialInfoMation.shareUrl;
    EXPECT_EQ(sharing.shown[0].post.text, "Poyorin's Garden" + url);
    EXPECT_EQ(sharing.shown[1].post.text, news + url);
}

TEST_F(Promotion, AfterAChangeOfLanguageTheServersShareTextStillHasTheSay) {
    using Vornelli::lang::SystemLanguage;
    const std::string news = "Spring has come to the garden #poyorin";
    devserver::DevServer server;
    devserver::serveGameBundles(server, {.shareTxt = news});
    host.device.details.servers = server.url();
    auto& sharing = host.services.provide<platform::SharePlugin, support::ScriptedSharePlugin>();
    begin();
    ASSERT_TRUE(waitUntil([&] { return game().socialInfoMation.shareTxt == news; }, 5));
    // The order matters: the shares are looked up below by index, English 0, Korean 1 and Japanese
    // 2.
    for (const auto language :
         {SystemLanguage::English, SystemLanguage::Korean, SystemLanguage::Japanese}) {
        support::pickLanguage(language);
        game().socialShareChoser({});
    }
    // A post is the title, a line break and the link, so the title is all that comes before the
    // first break.
    const auto titleOf = [&](std::size_t share) {
        const std::string& text = sharing.shown.at(share).post.text;
        return text.substr(0, text.find('\n'));
    };
    EXPECT_EQ(titleOf(0), news);
    // In Korean the game's own title is used even though the server has sent a text.
    EXPECT_EQ(titleOf(1), "포요린의 정원");
    EXPECT_EQ(titleOf(2), news);
}

TEST_F(Promotion, APictureThatCannotBeSavedIsNotPaidFor) {
    begin();
    // Only paths in the pictures folder fail, so the game's other files keep working.
    host.files.shouldFail = [&](const std::string& path) { return path.starts_with(pictures()); };
    game().shareSpecialPopUp();
    press({"balloon/accept", "shareSheet/save"});
    EXPECT_EQ(textOf("alert"), poyorinLangs::INTERNET_STATE::ERR_UNKONW_MSG.load());
    EXPECT_EQ(saved().money, 0);
    EXPECT_EQ(host.log.takeErrors("Saving the shared picture"), 1);
}

TEST_F(Promotion, TheScreenshotButtonWaitsForItsShareAndComplainsOnlyOfAFailure) {
    using Outcome = platform::SharePlugin::Outcome;
    auto& plugin = host.services.provide<platform::SharePlugin, support::ScriptedSharePlugin>();
    begin();
    host.device.online = false;
    // Offline the button brings up an alert, which has to be closed before the rounds below.
    press({"screenshotBtn", "alert/ok"});
    host.device.online = true;

    // The failure comes last, as it opens a dialog that nothing here closes.
    for (const Outcome outcome : {Outcome::done, Outcome::cancelled, Outcome::failed}) {
        plugin.shown.clear();
        // The second tap comes while the first share is unanswered and must not open another.
        press({"screenshotBtn", "screenshotBtn"});
        ASSERT_THAT(plugin.shown, SizeIs(1));
        EXPECT_TRUE(plugin.shown[0].post.attachesScreenshot);
        // The answer frees the button again, which the next round relies on.
        plugin.shown[0].answer(outcome);
        EXPECT_EQ(isShown("dialog"), outcome == Outcome::failed);
    }
}

}  // namespace
}  // namespace poyorin
