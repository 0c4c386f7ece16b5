/*
 * Drives the house ads, the offer wall and the mediation by requests and taps, then checks which
 * screens, pictures, links, stored values and log lines come of it. Some tests start just the
 * libraries and call them directly, others start the game or the sample scene and go through its
 * buttons. Requests are answered over later steps, so a test lets time pass with step or wait
 * before it looks. In the usual records the house ads hold apps 1, 2, 3, 5, 6 and 10, of which 3,
 * 5 and 10 belong to the offer wall.
 */
#include "HouseAdsTest.h"
#include "VnAds/views/InterstitialViewStatic.h"
#include "VornelliMediationCore/VornelliMediation.h"
#include "VornelliOfferWall/views/OfferWallInterstitialStatic.h"

namespace {

using namespace testing;
using namespace Vornelli::Ads;

class Views : public HouseAdsTest {
protected:
    /// Serves these records in place of the sister apps, with the pictures "a", "b" and "c".
    void serveRecords(const std::string& metas, const std::string& posters,
                      const std::string& icons) {
        // One picture stands behind all three names, so the tests tell frames apart by sprite name
        // and not by pixels.
        const std::string png = devserver::contentFile("apps/ninjaHop/icon.png");
        // Wraps the records in a "contents" array; an empty string gives a valid bundle with an
        // empty list.
        const auto bundle = [&](const VNADS_SETTING::Source& source, const std::string& contents) {
            return devserver::BundleSource{
                source.bundle,
                {{std::string(source.asset) + ".json", R"({"contents":[)" + contents + "]}"},
                 {"a.png", png},
                 {"b.png", png},
                 {"c.png", png}},
                {}};
        };
        server.serveBundles(bundleFolder, {bundle(VNADS_SETTING::META, metas),
                                           bundle(VNADS_SETTING::INTERSTITIAL, posters),
                                           bundle(VNADS_SETTING::WALL, icons)});
    }

    /// The apps of the next turns of the house ads, with 0 for a failure.
    std::vector<int> turns(int count) {
        std::vector<int> ids;
        for (int i = 0; i < count; ++i) {
            // The callback writes to a local vector, so the answers have to arrive within the five
            // steps below, before the function returns. The metadata is read only on success.
            Ads::GetInterstitial([&](bool ok, const vnAdsMeta* meta, const auto*) {
                ids.push_back(ok ? meta->appID : 0);
            });
        }
        step(5);
        return ids;
    }

    static std::string frameAt(const std::string& path) {
        // An image without a sprite gives an empty name, which lets a test tell a missing picture
        // from a wrong one.
        const auto sprite = shown(path).get<engine::Image>()->sprite;
        return sprite ? sprite->name() : "";
    }

    void close(const std::string& screen) {
        tap(screen + "/close");
        step();
        EXPECT_FALSE(isShown(screen));
    }
};

// The count starts at -4 only if none is stored; a count that is already there is written back as
// it was. From -4 the first turn is still app 1, and the seventh turn over six apps comes round to
// it again.
TEST_F(Views, TheHouseAdsTakeTurnsAcrossRunsAndLeaveOutTheOfferWallsApps) {
    startLibraries(
        [] { store().setInt("vnads_inter_count", store().getInt("vnads_inter_count", -4)); });
    Ads::DeleteExcludeAppIds();
    EXPECT_THAT(turns(7), ElementsAre(1, 2, 3, 5, 6, 10, 1));
    restart();
    wait(0.6);
    // The first run ended on app 1, so this one goes on with 2. Apps 3, 5 and 10 are left out
    // again: lifting the exclusion did not outlast the run.
    EXPECT_THAT(turns(4), ElementsAre(2, 6, 1, 2));

    // Excluding all six apps would leave nothing to show, so the exclusion gives way: the turn
    // after 2 goes to 3, and the wall lists all six.
    Ads::SetExcludeAppIds({1, 2, 3, 5, 6, 10});
    EXPECT_THAT(turns(1), ElementsAre(3));
    Ads::ShowWall();
    wait(0.2);
    EXPECT_THAT(listed("houseWall"), SizeIs(6));
}

TEST_F(Views, RecordsThatDoNotMatchAreSkipped) {
    // Just app 2 fits throughout. App 1 has no URL, app 9 no metadata, app 4 neither poster nor
    // icon, and the icon of app 7 names no picture.
    serveRecords(R"({"appID":1},{"appID":2,"androidUrl":"https://example.com/2"},
                    {"appID":4,"androidUrl":"https://example.com/4"},
                    {"appID":7,"androidUrl":"https://example.com/7"})",
                 R"({"appID":1},{"appID":9},{"appID":2,"sprites":["missing"]})",
                 R"({"appID":1},{"appID":2,"sprite":"a"},{"appID":7},{"appID":9})");
    startLibraries();
    Ads::DeleteExcludeAppIds();
    EXPECT_THAT(turns(2), ElementsAre(2, 2));

    Ads::ShowInterstitial();
    wait(0.3);
    // The poster of app 2 names a picture that its bundle lacks; the interstitial opens all the
    // same, without a sprite.
    EXPECT_EQ(frameAt("houseInterstitial/poster"), "");
    close("houseInterstitial");
    Ads::ShowWall();
    wait(0.3);
    EXPECT_THAT(listed("houseWall"), ElementsAre("app2"));
    close("houseWall");

    // These records hold none of the offer wall's apps, and app 4 has metadata but no poster. Both
    // requests open a message in place of an ad.
    OfferWall::ShowWall();
    wait(0.3);
    close("offerMessage");
    OfferWall::ShowInterstitial(4);
    wait(0.3);
    close("offerMessage");
}

TEST_F(Views, PostersWithoutAnyMetadataFailInsteadOfSpinning) {
    // Apps 8 and 9 have posters but no metadata, and app 1 the reverse. The search for the next
    // app has to end after finding no match and report a failure, here as 0.
    serveRecords(R"({"appID":1,"androidUrl":"https://example.com/1"})",
                 R"({"appID":8},{"appID":9})", "");
    startLibraries();
    EXPECT_THAT(turns(2), ElementsAre(0, 0));
}

TEST_F(Views, APosterPlaysOnceOrLoopsAndStandsStillWithoutAFrameTime) {
    serveRecords(R"({"appID":1},{"appID":2},{"appID":3})",
                 R"({"appID":1,"sprites":["a","b","c"],"animSpeed":0.5},
                    {"appID":2,"sprites":["a","b","c"],"animSpeed":0.5,"animLoop":true},
                    {"appID":3,"sprites":["a","b","c"],"animSpeed":-1,"animLoop":true})",
                 "");
    startLibraries();
    // With 0.5 seconds a frame, five samples fall on frames 0 to 4. Played once, the last picture
    // stays, "abccc"; looped, frame 3 is "a" again, "abcab"; a negative frame time keeps the first
    // picture.
    for (const auto& [appID, expected] : {std::pair{1, "abccc"}, {2, "abcab"}, {3, "aaaaa"}}) {
        Ads::ShowInterstitial(appID);
        // A quarter of a second puts the samples in the middle of the frames, away from the
        // moments at which they change.
        wait(0.25);
        std::string frames;
        for (int i = 0; i < 5; ++i) {
            // A request while an interstitial is open must neither replace nor restart it, or app
            // 2 would not get through "abcab".
            Ads::ShowInterstitial(1);
            frames += frameAt("houseInterstitial/poster");
            wait(0.5);
        }
        EXPECT_EQ(frames, expected);
        close("houseInterstitial");
    }
}

TEST_F(Views, OfflineARequestFailsAndTheNextOneTriesAgain) {
    host.device.online = false;
    startLibraries();
    EXPECT_THAT(turns(1), ElementsAre(0));

    host.device.online = true;
    std::vector<bool> results;
    // The first request after the network is back still reports false and opens nothing, as the
    // check at the head of the second pass shows. The second, 0.2 seconds later, opens the wall.
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(isShown("houseWall"));
        Ads::ShowWall([&](bool isOpen) { results.push_back(isOpen); });
        wait(0.2);
    }
    EXPECT_THAT(results, ElementsAre(false, true));
    EXPECT_TRUE(isShown("houseWall"));
}

TEST_F(Views, TheOfferWallRotatesOverWhatIsNotInstalledAndThenGivesWayToTheHouseAds) {
    startLibraries();
    const auto next = [] { return OfferWall::Instance()->GetProvidingReadyID(); };
    // Neither 5 nor -1 is an index into the three apps, which run from 0 to 2. From both the
    // rotation starts with app 3.
    for (const int stored : {5, -1}) {
        store().setInt(OfferWall::INTERSTITIAL_PP_KEY, stored);
        EXPECT_THAT((std::vector{next(), next(), next(), next()}), ElementsAre(3, 5, 10, 3));
    }
    // The last turn went to 3, so with 5 installed the next is 10, and then 3 again.
    OfferWall::SaveAppInstallState(5, InstallState::Installed);
    EXPECT_THAT((std::vector{next(), next()}), ElementsAre(10, 3));

    // With 3, 5 and 10 installed the offer wall has nothing left to offer, and both its
    // interstitial and its wall open those of the house ads. That wall still leaves the three apps
    // out.
    for (const int id : {3, 10}) OfferWall::SaveAppInstallState(id, InstallState::Installed);
    OfferWall::ShowInterstitial();
    wait(0.3);
    close("houseInterstitial");
    OfferWall::ShowWallWithAds();
    wait(0.3);
    EXPECT_THAT(listed("houseWall"), ElementsAre("app1", "app2", "app6"));
}

TEST_F(Views, OneEnabledAppMakesNoOfferWall) {
    // App 5 has no IsEnable and so does not count as enabled. App 3 alone is too few for an offer
    // wall, and the house ads step in.
    answer(
        statePath,
        R"({"IsEnableOnAndroid":true,"ContentStatesOnAndroid":[{"AppID":3,"IsEnable":true},{"AppID":5}]})");
    startLibraries();
    OfferWall::ShowInterstitial();
    wait(0.3);
    EXPECT_TRUE(isShown("houseInterstitial"));
}

TEST_F(Views, ABannerThatReplacesAnotherKeepsItsPictureAndTheButton) {
    startLibraries();
    const vnAdsInterContent still{1, {engine::assets().sprite("ui/icon/gift")}};
    auto& button =
        poyorin::kit::makeButton(poyorin::kit::pictureFrame(shown("ads"), "banner", {200, 100}));
    // The offer wall's view comes first on the button, then the house ads' view twice. The last
    // one must keep the sprite that its forerunners also used, and be the one that answers the
    // tap.
    Vornelli::OfferWall::OfferWallInterstitialStatic::Attach(button).LoadContent({}, still);
    for (int i = 0; i < 2; ++i)
        InterstitialViewStatic::Attach(button).LoadContent(still, "https://example.com/1");
    step(2);
    EXPECT_EQ(frameAt("banner"), "gift");
    tap("banner");
    wait(0.2);
    // One tap opens one link: the click handlers of the replaced banners are gone.
    EXPECT_THAT(host.links.opened, ElementsAre("https://example.com/1"));
    EXPECT_FALSE(isShown("offerInterstitial"));
}

TEST_F(Views, ThePlayerReachesEveryKindOfAdFromTheField) {
    startWith();
    wait(1);
    close("houseInterstitial");
    const auto open = [this](const std::string& path) {
        tap(path);
        wait(0.3);
        EXPECT_THAT(illegibleTexts(), IsEmpty()) << path;
    };
    open("moreGamesBtn");
    EXPECT_THAT(listed("picks/icons"), ElementsAre("app1", "app2", "app6"));
    tap("icons/app6/icon");
    tap("picks/banner0");
    open("icons/app6/about");
    close("adInformation");
    open("picks/all");
    tap("houseWall/app1/get");
    close("houseWall");
    open("offers/banner1");
    tap("offerInterstitial/get");
    close("offerInterstitial");
    open("offers/all");
    tap("offerWall/app10/get");
    // The links stand in the order of the taps: the icon of app 6, the picks banner, app 1 on the
    // house wall, the offer interstitial and app 10 on the offer wall.
    EXPECT_THAT(host.links.opened, ElementsAre(storePage("starVoyage"), storePage("sleepySheep"),
                                               storePage("pancakeTower"), storePage("ninjaHop"),
                                               storePage("moleTreasure")));

    // Going back closes one screen at a time, and the game stays in the foreground.
    back();
    EXPECT_FALSE(isShown("offerWall"));
    back();
    EXPECT_FALSE(isShown("moreGames"));
    EXPECT_EQ(host.device.movesToBackground, 0);
}

TEST_F(Views, TheRecommendedButtonShowsOneInterstitialEachTimeItsScreenOpens) {
    startWith();
    const auto interstitial = Vornelli::Mediation::VornelliMediation::Interstitial();
    int shows = 0;
    interstitial->OnAdOpening.add(&shown("hud"), [&] { ++shows; });
    interstitial->LoadAd();
    wait(1);
    close("houseInterstitial");
    for (int visit = 1; visit <= 2; ++visit) {
        tap("moreGamesBtn");
        wait(0.3);
        // The point is taken while the button can be tapped. The second tap then goes to the same
        // spot, whatever has become of the button.
        const engine::Vec2 button = tapPoint(shown("recommended/button")).value();
        for (int taps = 0; taps < 2; ++taps) {
            tapAt(button);
            wait(3);
        }
        // Two taps in a visit bring one show, and opening the screen again allows the next.
        EXPECT_EQ(shows, visit);
        close("moreGames");
    }
}

TEST_F(Views, AdsComeUnaskedFromTheSecondStartAndAfterTwoMinutesAway) {
    start();
    wait(6);
    EXPECT_FALSE(isShown("offerInterstitial") || isShown("houseInterstitial"));
    restart();
    wait(6);
    EXPECT_FALSE(isShown("offerInterstitial")) << "over the unfinished first story";
    tap("viewer/skip");
    wait(1);
    EXPECT_TRUE(isShown("offerInterstitial"));
    back();
    EXPECT_FALSE(isShown("offerInterstitial"));

    // An absence of 119.9 seconds brings nothing, while 120 are enough. The two ads that follow
    // differ: first the interstitial, then the wall.
    for (const auto& [seconds, screen] :
         {std::pair{119.9, ""}, {120.0, "offerInterstitial"}, {120.0, "offerWall"}}) {
        away(seconds);
        wait(0.3);
        if (*screen) close(screen);
        EXPECT_FALSE(isShown("offerInterstitial") || isShown("offerWall"));
    }
}

TEST_F(Views, WithoutServersNothingIsShownSentOrLogged) {
    host.device.details.servers = "";
    startWith();
    // 200 seconds away is more than the 120 after which an ad would come, so there is occasion
    // enough for one.
    for (int i = 0; i < 2; ++i) {
        wait(1);
        away(200);
    }
    wait(1);
    EXPECT_FALSE(isShown("moreGamesBtn") || isShown("houseAds/window"));
    EXPECT_THAT(host.http.requests, IsEmpty());
    EXPECT_THAT(host.log.linesWith("bundle"), IsEmpty());
}

TEST_F(Views, TheSampleSceneWorksAndSparesThePlayersStore) {
    startLibraries();
    // A mark in the player's store, looked for again once the sample has run and quit.
    store().setInt("players", 1);
    quit();
    start("VnAdsLoadSample");
    wait(0.6);
    EXPECT_THAT(host.log.linesWith("NativeIcon Loaded TrueIcons Length 6"), SizeIs(1));
    tap("interstitial");
    wait(0.4);
    tap("houseInterstitial/open");
    EXPECT_THAT(host.log.linesWith("Success : Penguin Slide/Interstitial"), SizeIs(1));
    EXPECT_FALSE(isShown("houseInterstitial"));
    quit();
    startLibraries();
    EXPECT_TRUE(store().hasKey("players"));
}

}  // namespace
