#include "social/analytics/Analytics.h"

#include "core/Game.h"
#include "engine/assets/KeyValueStore.h"
#include "scenes/Install.h"
#include "support/EngineTest.h"

namespace poyorin {
namespace {

using platform::Platform;
using testing::ElementsAre;

using AnalyticsTest = support::DriverTest;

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
    EXPECT_THAT(host.log.linesWith(sent),
                ElementsAre(sent + "UnLockItem 7", sent + "Share default",
                            sent + "Share default_TWITTER", sent + "Review UNKNOWN",
                            sent + "UpdateApp " POYORIN_VERSION));
}

}  // namespace
}  // namespace poyorin
