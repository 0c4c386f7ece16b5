/*
 * Holds the tours themselves and the table that names them. Most begin from one of the gardens,
 * often with a detail changed by but(), walk to a screen by tapping object paths and report each
 * sight through the Guide. What would take long play to reach is set in the save or asked of the
 * running game directly. A sight that fails to appear throws, which ends that tour. Several sights
 * may share a name within a tour, because the picture's number tells them apart.
 */
#include "VornelliOfferWall/VornelliOfferWall.h"
#include "core/data/dataManager.h"
#include "core/gameManager.h"
#include "core/startup/testFlight.h"
#include "engine/assets/KeyValueStore.h"
#include "playtest/gallery/Gardens.h"
#include "playtest/gallery/Guide.h"

namespace gallery {
namespace {

using namespace poyorin;
using Vornelli::OfferWall::VornelliOfferWall;

/// A garden with one thing changed.
Player::SaveEdit but(void (*garden)(saveData&), const Player::SaveEdit& change) {
    // Captures copies, since the edit is run after but() has returned. The garden comes first, so
    // the change has the last word.
    return [garden, change](saveData& save) {
        garden(save);
        change(save);
    };
}

// Taps through the player without the Guide's settling time, as the pages passed here are not
// pictured.
void pageToTheEnd(Guide& guide) {
    while (Player::isShown("viewer/next")) guide.player.tap("viewer/next");
    guide.player.wait(1);
}

/// Serves every table that is in reach, once a second.
void keepHouse(Guide& guide, int seconds) {
    for (int second = 0; second < seconds; ++second) {
        for (int table = 0; table < Player::saved().tableCount; ++table) {
            // A table without a tap point is passed over, so tables outside the view do no harm.
            const auto point = Player::tapPoint(Player::shown(fmt::format("table{}", table)));
            if (point) guide.player.tapAt(*point);
        }
        guide.player.wait(1);
    }
}

// Does without begin(), which would go straight for the menu: on a first start the comic and the
// tutorial come before it.
void firstStart(Guide& guide) {
    guide.player.start();
    guide.player.wait(1.5);
    // A glance, because see() waits until the loading screen has gone.
    guide.glance("loading");
    guide.see("first-comic", "viewer/skip");
    guide.tap("viewer/skip");
    while (Player::isShown("tutorial/pages")) {
        guide.see("tutorial");
        guide.tap("tutorial/next");
    }
    guide.player.wait(5);
    guide.see("first-field");
    guide.tap({"hud/menu", "storeBtn"});
    guide.see("first-store", "shop");
    guide.tap("shop/myToysTab");
    guide.see("no-toys-yet");
}

void testers(Guide& guide) {
    guide.player.start("testFlight");
    guide.see("opening", "opening");
    guide.tap("opening");
    guide.see("caution", "caution");
    guide.tap("caution");
    guide.tap("viewer/skip");
    guide.player.back();
    guide.see("feedback-button", "testDirector/feedback");
    // Written before the restart, so that the game finds the test ended when it starts again and
    // shows the ending.
    keyValueStore().setInt(testFlight::testFlightPrfx, testFlight::ended);
    guide.player.restart();
    guide.see("ending", "ending");
}

void field(Guide& guide) {
    guide.begin(gardens::cosy);
    keepHouse(guide, 26);
    guide.see("small");
    for (const auto& [sight, garden] :
         {std::pair{"middle", &gardens::grown}, {"large", &gardens::complete}}) {
        // begin() kills the running game, so the next garden starts afresh.
        guide.begin(garden);
        for (int i = 0; i < 2; ++i) guide.player.pinch(screenRect.center(), 0.5F);
        guide.player.drag({500, 460}, {460, 410});
        keepHouse(guide, 8);
        guide.see(sight);
    }
    for (const char* wallpaper : {"room1", "room2", "room3"}) {
        // The wallpaper is captured by reference, which holds because begin() uses the edit within
        // this round of the loop.
        guide.begin(but(gardens::cosy, [&](saveData& save) { save.roomSpriteName = wallpaper; }));
        guide.see(wallpaper);
    }
}

void visitors(Guide& guide) {
    // Must come before begin(): the game needs the address when it starts, and begin() looks at it
    // to know that an ad has to be closed.
    guide.openServers();
    guide.begin(but(gardens::cosy, [](saveData& save) {
        save.presentTime = 4000;
        save.openCloseApp = 7;
    }));
    guide.see("present", "present/box");
    guide.tap("present");
    guide.answer("present-offer");
    guide.player.wait(1);
    guide.see("video", "adCard");
    guide.answer("present-opened");
    // The result can be ignored, because see() below waits for the same object and throws if it is
    // missing.
    guide.player.waitUntil([] { return Player::isShown("bunney/body"); });
    guide.player.wait(7);
    guide.see("walker", "bunney/body");
}

void store(Guide& guide) {
    guide.begin(gardens::cosy);
    guide.tap("storeBtn");
    guide.see("shop");
    // The cosy garden has these in different situations: toy1 stands on a spot, toy5 is on sale,
    // food0 is owned and food1 is not.
    for (const char* ware : {"toy1", "toy5", "food0", "food1", "goods3", "goods6"}) {
        guide.tap(fmt::format("shop/{}", ware));
        guide.see(ware, "popUp");
        guide.tap("popUp/close");
    }
    guide.tap("shop/myToysTab");
    guide.see("my-toys");
    // Toy 3 is owned but put away, so the pop-up's buy button leads to placing it.
    guide.tap({"myToys/toy3", "popUp/buy"});
    guide.see("placing", "placing");

    guide.begin(gardens::grown);
    // Spots 0 to 2 are indoors, so spot 3 is the first one outdoors and toy 3, an indoor toy, is
    // turned down there.
    guide.tap({"storeBtn", "shop/toy3", "popUp/buy", "spot3/marker"});
    guide.answer("wrong-spot");
    guide.see("placing-by-the-meadow", "placing");
}

void purchases(Guide& guide) {
    // Coins enough that the dialogs about order and place come up, not one about the price.
    const auto withCoins = [](saveData& save) { save.money = 50'000; };
    guide.begin(but(gardens::cosy, withCoins));
    // The cosy garden owns tables 0 to 2, so goods3 is next and asking for goods4 skips one.
    guide.tap({"storeBtn", "shop/goods4", "popUp/buy"});
    guide.answer("tables-in-order");
    // Toy 7 is the first outdoor toy and this garden has no meadow. The answer is no, so that the
    // next step still finds it without outdoor toys.
    guide.tap({"popUp/close", "shop/toy7", "popUp/buy"});
    guide.answer("no-meadow-yet", "dialog/no");
    guide.tap({"popUp/close", "shop/goods9", "popUp/buy"});
    guide.answer("no-outdoor-toy-yet");
    guide.answer("first-meadow");

    guide.begin(but(gardens::grown, withCoins));
    // The grown garden owns the first meadow, goods9, and has goods10 on sale.
    guide.tap({"storeBtn", "shop/goods10", "popUp/buy"});
    guide.answer("second-meadow");
}

void friends(Guide& guide) {
    guide.begin(gardens::cosy);
    guide.tap("charaBtn");
    guide.see("book", "friends/grid");
    guide.tap("friends/friend3");
    guide.see("friend", "popUp");
    guide.tap("popUp/share");
    guide.see("share-sheet", "shareSheet");
    guide.tap("shareSheet/save");
    guide.answer("thanks");

    // The complete garden knows friends 0 to 29. Without the last, adding friend 29 to the running
    // game completes the book and brings on the celebration.
    guide.begin(but(gardens::complete, [](saveData& save) { save.hasChara.erase(29); }));
    dataManager::instance->addItemData(contentsType::chara, 29);
    guide.see("celebration", "celebration");
    for (int message = 0; message < 4; ++message) {
        guide.tap("celebration/hooray");
        guide.answer("celebration-message");
    }
}

/// Every pop-up of the store and of the book of friends.
void catalogue(Guide& guide) {
    guide.begin(gardens::complete);
    const auto browse = [&guide](std::string_view shelf, std::string_view kind, int count) {
        for (int id = 0; id < count; ++id) {
            // Tapped through the player directly, without waiting for the ware to come into view;
            // see() then waits for its pop-up.
            guide.player.tap(fmt::format("{}/{}{}", shelf, kind, id));
            guide.see(fmt::format("{}{}", kind, id), "popUp");
            guide.player.back();
        }
    };
    // Fetched after begin(), as the data belongs to the running game. The shelves' lengths come
    // from it, so the tour follows when wares are added.
    const dataManager& data = *dataManager::instance;
    guide.tap("storeBtn");
    guide.see("shop");
    browse("shop", "toy", data.itemState->size());
    browse("shop", "food", data.foodState->size());
    browse("shop", "goods", data.itemStateFor2->size());
    guide.tap({"store/close", "charaBtn"});
    guide.see("book");
    browse("friends", "friend", data.charaState->size());
}

void reachGoals(std::size_t count) {
    // A copy, so that the loop does not walk a map that checkLevelUp() may change.
    const GoalMap goals = Player::saved().levelGoalCount;
    for (const auto& [goal, reached] : goals) {
        // Compares before counting down: with 1, the first goal is reached and the second round
        // returns. A level with fewer goals simply ends the loop.
        if (count-- == 0) return;
        dataManager::instance->checkLevelUp(goal, 1000, true);
    }
}

void levels(Guide& guide) {
    guide.begin(gardens::cosy);
    guide.tap("levelBtn");
    guide.player.wait(1);
    guide.see("goals", "levels/pages");
    guide.tap("levels/close");
    reachGoals(1);
    guide.see("goal-reached", "level6/goal1/cleared");

    for (const int level : {6, 8, 25}) {
        // Just the level changes; the garden stays the cosy one. Level 25 is stored as 24.
        guide.begin(but(gardens::cosy, [level](saveData& save) { save.nowLevel = level - 1; }));
        reachGoals(3);
        guide.player.waitUntil([] { return Player::isShown("levelUp/popUp"); });
        guide.player.wait(1.5);
        guide.see(fmt::format("level{}-cleared", level), "levelUp/popUp");
        // One level is enough for the page of cleared goals, so the others end with their pop-up.
        if (level != 6) continue;
        guide.tap("levelUp/close");
        // A balloon may or may not follow the level-up. It is closed if it is there, where an
        // unconditional tap would throw.
        if (Player::isShown("balloon/close")) guide.tap("balloon/close");
        guide.tap("levelBtn");
        guide.player.wait(1);
        guide.player.drag({400, 400}, {900, 400});
        guide.see("cleared-goals", "levels/pages");
    }
}

void stories(Guide& guide) {
    guide.begin(gardens::grown);
    guide.tap("storyBtn");
    guide.see("list", "stories/grid");
    guide.tap("stories/story4");
    guide.see("title", "viewer/next");
    while (Player::isShown("viewer/next")) {
        guide.tap("viewer/next");
        guide.see("page", "viewer");
    }
    guide.tap("viewer/close");
    // Opened through the game instead of the list. Story 12 is the newest of the garden's 13, and
    // just its title and last page are pictured.
    gameManager::instance->showStory(12);
    guide.see("title", "viewer/next");
    pageToTheEnd(guide);
    guide.see("last-page", "viewer/share");
}

void flyers(Guide& guide) {
    guide.begin(gardens::cosy);
    guide.tap("flyerBtn");
    guide.see("offers", "flyers/ticket");
    guide.tap("flyers/ticket");
    guide.answer("first-ticket");
    guide.see("ticket-overlay", "flyerOverlay/ticket");
    guide.player.wait(5);
    guide.see("under-way-with-ticker", "ticker/line");

    // With three guests each from friends 1 to 7, this makes 60 + 21 = 81 on the field. The 26
    // further down make 47, which is nearly full.
    guide.begin(but(gardens::cosy, [](saveData& save) { save.hasCharaField[0] = 60; }));
    guide.tap("callBtn");
    guide.see("field-full", "toast");

    guide.begin(but(gardens::cosy, [](saveData& save) { save.hasCharaField[0] = 26; }));
    guide.tap({"flyerBtn", "flyers/free"});
    guide.answer("nearly-full");
    guide.see("free-overlay", "flyerOverlay/free");

    // Starts from no garden at all, so that no toy is out; the flyer button then has to be
    // switched on by hand.
    guide.begin([](saveData& save) { save.showFlyerBtn = true; });
    guide.tap({"flyerBtn", "flyers/free"});
    guide.answer("no-toys-out", "dialog/no");
    // The device stays offline for the rest of this tour, and the Guide's destructor puts it back
    // online.
    guide.player.host.device.online = false;
    guide.tap("flyers/free");
    guide.see("offline", "alert");

    guide.begin(but(gardens::cosy, [](saveData& save) { save.buyFlyerCount = 0; }),
                {.closeAppTime = "", .freeFlayerTime = 500});
    guide.tap("flyerBtn");
    guide.see("waiting", "flyers/coolDown");
}

void settings(Guide& guide) {
    guide.begin(gardens::cosy);
    guide.tap({"infoBtn", "info/sounds"});
    guide.see("panel");
    guide.tap("info/choose");
    guide.see("languages", "info/list");
}

void promotions(Guide& guide) {
    // With both offers open, the side button shows the one for sharing first and the one for a
    // review once sharing is done.
    guide.begin(but(gardens::cosy, [](saveData& save) {
        save.shareSpecialBtn = true;
        save.hyoukaSpecialBtn = true;
    }));
    guide.see("side-button", "promotionBtn");
    guide.tap("promotionBtn");
    guide.see("share-offer", "promotion/balloon");
    guide.tap("balloon/accept");
    guide.see("share-sheet", "shareSheet");
    guide.tap("shareSheet/save");
    guide.answer("share-thanks");
    guide.tap("promotionBtn");
    guide.see("review-offer", "promotion/balloon");
    guide.tap("balloon/accept");
    guide.player.away(5);
    guide.answer("review-thanks");
    // Otherwise the toast could end up in the screenshot.
    guide.player.waitUntil([] { return !Player::isShown("toast"); });
    guide.tap("screenshotBtn");
    guide.see("screenshot", "shareSheet");

    // Fails for pictures alone, so saves can still be written.
    guide.player.host.files.shouldFail = [](const auto& path) {
        return path.find(".png") != path.npos;
    };
    guide.tap("shareSheet/save");
    guide.player.host.files.shouldFail = nullptr;
    // This failure is wanted, so its errors are taken from the log, which main() turns into the
    // exit status.
    guide.player.host.log.takeErrors("Saving the shared picture");
    guide.answer("screenshot-failed");
}

void troubledSaves(Guide& guide) {
    support::TestHost& host = guide.player.host;
    const std::string file =
        host.device.details.internalFolder + "/saveData_messagePack_gameData.bytes";
    guide.begin(gardens::cosy);
    for (const bool isLost : {false, true}) {
        // The game has to end first, or it could write a good save over the damaged one.
        guide.player.quit();
        host.files.write(file, "?");
        // The first round leaves the backup whole, so the save is restored; the second spoils both
        // files and the save is lost.
        if (isLost) host.files.write(file + ".bak", "?");
        guide.player.start("fieldSean");
        guide.answer(isLost ? "lost" : "restored");
    }

    // The disk fills up during play, and then has room again.
    guide.begin(gardens::cosy);
    const std::string folder = host.device.details.internalFolder;
    host.files.shouldFail = [&](const std::string& path) { return path.starts_with(folder); };
    guide.player.away(1);
    guide.see("cannot-save", "toast");
    host.files.shouldFail = nullptr;
    // The first toast has to go before the next wait, which would otherwise take it for the one
    // that reports saving again.
    guide.player.waitUntil([] { return !Player::isShown("toast"); });
    guide.player.waitUntil([] { return Player::isShown("toast"); }, 40);
    guide.see("saving-again", "toast");
    host.log.takeErrors("could not be written");
    host.log.takeErrors("settings were not saved");
}

void houseAds(Guide& guide) {
    guide.openServers();
    // Not begin(), since that would close the ad that is the first sight here.
    guide.player.startWith(gardens::cosy);
    guide.see("interstitial", "houseInterstitial");
    guide.tap({"houseInterstitial/close", "hud/menu", "storeBtn"});
    guide.see("store-row", "store/ads");
    guide.tap({"store/close", "moreGamesBtn"});
    guide.see("more-games", "moreGames");
    for (const auto& [button, screen] : {std::pair{"icons/about", "adInformation"},
                                         {"picks/all", "houseWall"},
                                         {"offers/banner0", "offerInterstitial"},
                                         {"offers/all", "offerWall"}}) {
        guide.tap(button);
        guide.see(screen, screen);
        guide.player.back();
    }
    guide.player.back();
    VornelliOfferWall::Instance()->AppInstallCompleted(3);
    guide.see("installReward", "installReward");
    guide.tap("installReward/close");
    VornelliOfferWall::ShowInterstitial(4);
    guide.see("offerMessage", "offerMessage");
}

// The names serve as arguments on the command line and as the start of the pictures' file names.
constexpr Tour allTours[] = {
    {"start", firstStart},      {"testers", testers},     {"field", field},
    {"visitors", visitors},     {"store", store},         {"purchases", purchases},
    {"friends", friends},       {"catalogue", catalogue}, {"levels", levels},
    {"stories", stories},       {"flyers", flyers},       {"settings", settings},
    {"promotions", promotions}, {"saves", troubledSaves}, {"ads", houseAds},
};

}  // namespace

std::span<const Tour> tours() {
    return allTours;
}

}  // namespace gallery
