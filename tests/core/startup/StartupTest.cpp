/*
 * Plays whole starts of the game from a chosen scene and checks what is shown, what is asked over
 * HTTP and what a restart remembers. Most tests go through playThroughLoading(), which waits for
 * the loading screen to come and go and expects the field scene behind it.
 */
#include "core/data/dataManager.h"
#include "core/gameManager.h"
#include "core/startup/loadingFirstSean.h"
#include "devserver/Content.h"
#include "engine/scene/Scenes.h"
#include "support/GameTest.h"

namespace {

using namespace poyorin;
using testing::ElementsAre;
using testing::IsEmpty;

class Startup : public support::GameTest {
protected:
    /// Returns how long the loading screen stayed.
    double playThroughLoading() {
        const double began = app().time();
        EXPECT_TRUE(waitUntil([] { return isShown("loadingScreen"); }, 1));
        EXPECT_TRUE(waitUntil([] { return !isShown("loadingScreen"); }, 6));
        EXPECT_EQ(app().scenes().activeName(), "fieldSean");
        return app().time() - began;
    }
};

TEST_F(Startup, TakesAsLongWithoutServersOfflineAndWithASilentServer) {
    start("loading");
    const double usual = playThroughLoading();
    EXPECT_THAT(host.http.requests, IsEmpty());

    host.device.details.servers = "http://example.com";
    host.device.online = false;
    restart();
    // Exact equality is meant: the state of the network may not lengthen the start by a single
    // frame.
    EXPECT_EQ(playThroughLoading(), usual);

    host.device.online = true;
    host.http.answer = [](const auto&) { return std::nullopt; };
    restart();
    EXPECT_EQ(playThroughLoading(), usual);
    // The total covers all three starts, so the silent server was asked once and not again.
    EXPECT_EQ(host.http.timesAsked("/Linux/Linux"), 1);
}

TEST_F(Startup, FetchesTheBundlesOnceForAllStarts) {
    devserver::DevServer server;
    devserver::serveEverything(server);
    host.device.details.servers = server.url();
    host.device.details.platform = platform::Platform::ios;
    start("loading");
    playThroughLoading();
    restart();
    playThroughLoading();

    EXPECT_EQ(gameManager::instance->InfomationUrl(), "https://example.com/poyorin/news");
    for (const std::string bundle : {"banner", "bunney", "socialinfo"}) {
        // One request for two starts: the second takes the bundles from the disk. The path follows
        // the platform set above.
        EXPECT_EQ(host.http.timesAsked("/poyorin/AssetBundles/iOS/" + bundle), 1) << bundle;
    }
}

TEST_F(Startup, ProgressNeverGoesBackAndAWrongSceneLeadsToTheField) {
    start("loading");
    auto& loading = *shown("loadingScreen").get<loadingFirstSean>();
    // This screen cannot lead to that scene. It logs one error and opens the field, which
    // playThroughLoading() checks.
    loading.showSean = loadingFirstSean::seanName::testFlight;
    loading.addProgress(0.45F);
    loading.addProgress(0.2F);
    EXPECT_EQ(std::ranges::count_if(loading.proglessSprite, &Object::isActive), 3);
    playThroughLoading();
    EXPECT_EQ(host.log.takeErrors("シーン名がおかしいよ"), 1);
}

TEST_F(Startup, ATesterIsGreetedOncePlaysToTheLastLevelAndIsThanked) {
    start("testFlight");
    tap("opening");
    EXPECT_TRUE(isShown("caution"));
    restart();
    // The opening was tapped before the restart and does not come back, so the caution can be
    // tapped at once.
    tap("caution");
    playThroughLoading();
    EXPECT_TRUE(dataManager::instance->saveObj.endReview);
    EXPECT_TRUE(isShown("testDirector/feedback"));

    // Level 18 must change nothing, while 19 is the last and brings the ending.
    gameManager::instance->levelUpEvent(levelUpState{}, 18);
    step(3);
    EXPECT_EQ(app().scenes().activeName(), "fieldSean");
    gameManager::instance->levelUpEvent(levelUpState{}, 19);
    wait(1);
    EXPECT_TRUE(isShown("ending"));
    EXPECT_FALSE(isShown("testDirector/feedback"));

    restart();
    tap("ending/feedback");
    EXPECT_THAT(host.links.opened, ElementsAre("https://example.com/poyorin/feedback"));
}

}  // namespace
