#pragma once

#include "VnAds/VornelliAds.h"
#include "VornelliOfferWall/VornelliOfferWall.h"
#include "devserver/Content.h"
#include "engine/assets/KeyValueStore.h"
#include "engine/scene/Scenes.h"
#include "scenes/Install.h"
#include "scenes/houseAds/HouseAds.h"
#include "scenes/kit/Kit.h"
#include "support/GameTest.h"

/// The game against the development server, which has the apps 1, 2 and 6 in the house ads and 3,
/// 5 and 10 on the offer wall. The game itself is app 7.
class HouseAdsTest : public support::GameTest {
protected:
    using Ads = Vornelli::Ads::VornelliAds;
    using OfferWall = Vornelli::OfferWall::VornelliOfferWall;
    using InstallState = Vornelli::OfferWall::InstallState;

    static constexpr const char* infoPath = "/VnInfo/getInfo.php";
    static constexpr const char* statePath = "/OfferWall/getState.php";
    static constexpr const char* bundleFolder = "/VnAds/Android_VnAds";

    HouseAdsTest() {
        devserver::serveEverything(server);
        host.device.details.servers = server.url();
    }

    void answer(const std::string& path, const std::string& text) {
        server.answerPosts(path, [text](const std::string&) { return text; });
    }

    /// Starts the two libraries without the game, and lets their downloads end.
    void startLibraries(const engine::Action& before = [] {}) {
        launch([before] {
            poyorin::installGame();
            before();
            engine::app().scenes().add("libraries", [](engine::Object& scene) {
                using poyorin::kit::Layer;
                poyorin::buildHouseAdLibraries(scene,
                                               poyorin::kit::canvas(scene, "ads", Layer::houseAds));
            });
            engine::app().scenes().load("libraries");
        });
        wait(0.6);
    }

    /// The body of the last POST to this path.
    std::string sentTo(const std::string& path) const {
        std::string body;
        for (const auto& request : host.http.requests) {
            if (request.url.ends_with(path)) body = request.body.value_or("");
        }
        return body;
    }

    /// The names of the rows or icons below a path.
    static std::vector<std::string> listed(const std::string& path) {
        std::vector<std::string> names;
        for (const auto& row : shown(path + "/content").children()) names.push_back(row->name);
        return names;
    }

    static std::string storePage(const std::string& key) {
        return "https://example.com/apps/" + key + "/android";
    }

    static engine::KeyValueStore& store() { return engine::keyValueStore(); }

    devserver::DevServer server;
};
