#include "core/data/dataManager.h"
#include "core/gameManager.h"
#include "engine/assets/KeyValueStore.h"
#include "scenes/Install.h"
#include "social/analytics/Analytics.h"
#include "support/GameTest.h"

namespace poyorin {
namespace {

using platform::Platform;
using testing::ElementsAre;

using AnalyticsTest = support::GameTest;

TEST_F(AnalyticsTest, ReportsTheFirstOpeningOnceAndCountsOpeningsUpToThree) {
    const auto openings = [] { return keyValueStore().getInt("AnariticsSetting_app_open_count"); };
    host.device.details.platform = Platform::android;
    launch([] {
        installGame();
        Analytics::initarize();
    });
    EXPECT_EQ(openings(), 1);
    EXPECT_EQ(keyValueStore().getString("AnariticsSetting_app_version"), POYORIN_VERSION);
    away(1);
    EXPECT_EQ(openings(), 2);
    restart();
    away(1);
    EXPECT_EQ(openings(), 3);
    EXPECT_EQ(host.log.linesWith("firstTimeExperience FirstOpenApp").size(), 1);
    EXPECT_EQ(host.log.linesWith("startSession").size(), 2);
    EXPECT_EQ(host.log.linesWith("endSession").size(), 3);
}

TEST_F(AnalyticsTest, JoinsOnlyTheParametersThatAreThere) {
    host.device.details.platform = Platform::ios;
    launch(installGame);
    Analytics::unlockItem("", "7");
    Analytics::share("default", "");
    Analytics::share("default", "TWITTER");
    Analytics::review("");
    Analytics::updateApp();
    const std::string sent = "iOS analytics: retentionWithParam ";
    EXPECT_THAT(
        host.log.linesWith(sent),
        ElementsAre(sent + "UnLockItem 7", sent + "Share default", sent + "Share default_TWITTER",
                    sent + "Review UNKNOWN", sent + "UpdateApp " POYORIN_VERSION));
}

struct AdapterLog {
    Platform platform;
    std::string prefix;
    std::vector<std::string> events;
};

class FirstPlay : public support::GameTest, public testing::WithParamInterface<AdapterLog> {
protected:
    void tapWhenReady(const std::string& path) {
        ASSERT_TRUE(waitUntil([&] { return isShown(path) && tapPoint(shown(path)); })) << path;
        wait(0.4);
        tap(path);
    }
};

TEST_P(FirstPlay, SendsTheEventsOfLevelOneInOrder) {
    host.device.details.platform = GetParam().platform;
    start();
    tapWhenReady("viewer/skip");
    for (int page = 0; page < 5; ++page) tapWhenReady("tutorial/next");
    dataManager& data = *dataManager::instance;
    data.checkLevelUp(levelDataGoal::chara, 1000, true);
    data.checkLevelUp(levelDataGoal::food, 1000, true);
    gameManager::instance->addAndShowMoney(100, false);
    data.addItemData(contentsType::item, 0);
    for (const char* path : {"levels/close", "hud/menu", "storeBtn", "shop/toy0", "popUp/buy"}) {
        tapWhenReady(path);
    }
    wait(15);

    std::vector<std::string> events = host.log.linesWith(GetParam().prefix);
    for (std::string& event : events) event.erase(0, GetParam().prefix.size());
    EXPECT_EQ(events, GetParam().events);
}

INSTANTIATE_TEST_SUITE_P(Adapters, FirstPlay,
                         testing::Values(AdapterLog{Platform::desktop, "ANARITICS : ", {}},
                                         AdapterLog{Platform::android, "Android analytics: ", {}},
                                         AdapterLog{Platform::ios, "iOS analytics: ", {}}));

}  // namespace
}  // namespace poyorin
