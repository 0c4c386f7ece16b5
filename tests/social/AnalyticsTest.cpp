/*
 * Plays the game on a fake host and checks the lines that its analytics write to the log on
 * desktop, Android and iOS. The platform is set on the host before the launch, and it decides the
 * prefix and wording of the lines. Some tests call Analytics directly; the last plays through
 * level one and compares the entire sequence of events with a table for each platform.
 */
#include "engine/assets/KeyValueStore.h"
#include "scenes/Install.h"
#include "social/analytics/Analytics.h"
#include "social/analytics/AnariticsSetting.h"
#include "ui/rewards/RewardsTest.h"

namespace poyorin {
namespace {

using platform::Platform;
using testing::ElementsAre;

using AnalyticsTest = support::GameTest;

TEST_F(AnalyticsTest, ReportsTheFirstOpeningOnceAndCountsOpeningsUpToThree) {
    // Reads the stored count afresh at each call, so it can be checked after every step.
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
    // A launch, a return, a restart and another return leave the count at 3, the highest value it
    // is meant to reach.
    EXPECT_EQ(openings(), 3);
    EXPECT_EQ(host.log.linesWith("firstTimeExperience FirstOpenApp").size(), 1);
    EXPECT_EQ(host.log.linesWith("startSession").size(), 2);
    EXPECT_EQ(host.log.linesWith("endSession").size(), 3);

    // With the stored values gone, initarize reports a first opening again, which makes two in the
    // log. In a game already running, that call alone does not raise the count from 0.
    vornelli::common::analytics::AnariticsSetting::deleteAllPrefs();
    Analytics::initarize();
    EXPECT_EQ(openings(), 0);
    EXPECT_EQ(host.log.linesWith("firstTimeExperience FirstOpenApp").size(), 2);
}

TEST_F(AnalyticsTest, JoinsOnlyTheParametersThatAreThere) {
    host.device.details.platform = Platform::ios;
    launch(installGame);
    // An empty part is dropped together with its underscore: "" and "7" give "7", "default" and ""
    // give "default", and only two filled parts give "default_TWITTER". An empty review is sent as
    // UNKNOWN instead.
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

TEST_F(AnalyticsTest, NamesTheEventsThatThisGameNeverRaises) {
    host.device.details.platform = Platform::ios;
    launch(installGame);
    // The cohorts of the last two calls go out under the numbers 2 and 3. Number 1 belongs to
    // clearing level one, as adapterLogs shows.
    Analytics::skipTutorial();
    Analytics::openPanel("store");
    Analytics::vist3times();
    Analytics::play10Minutes();
    const std::string sent = "iOS analytics: ";
    EXPECT_THAT(host.log.linesWith(sent), ElementsAre(sent + "firstTimeExperience SkipTutorial",
                                                      sent + "retentionWithParam OpenPanel store",
                                                      sent + "setCustomCohort 2 Vist_3_times",
                                                      sent + "setCustomCohort 3 Play_10_minutes"));
}

TEST_F(AnalyticsTest, AnEventBeforeTheFirstOpeningMakesTheOneAdapter) {
    // Neither installGame nor initarize has run here, so levelUp has to make the adapter itself.
    launch([] {});
    Analytics::levelUp(2);
    EXPECT_TRUE(findByName("Anaritics"));
    Analytics::initarize();
    Analytics::levelUp(1);
    const std::string sent = "ANARITICS : ";
    // Reaching level 2 logs one line, while level 1 logs clearLevel1 before its levelUp. The first
    // opening is reported by initarize and not by the early event.
    EXPECT_THAT(
        host.log.linesWith(sent),
        ElementsAre(sent + "levelUp レベルアップ LV 2", sent + "appFirstOpen 初回起動",
                    sent + "clearLevel1 レベル1クリア", sent + "levelUp レベルアップ LV 1"));
    EXPECT_EQ(keyValueStore().getInt("AnariticsSetting_app_open_count"), 1);
}

// What one platform should log: the prefix marks its lines, and the events are what follows the
// prefix, in order.
struct AdapterLog {
    Platform platform;
    std::string prefix;
    std::vector<std::string> events;
};

class FirstPlay : public RewardsTest, public testing::WithParamInterface<AdapterLog> {};

TEST_P(FirstPlay, SendsTheEventsOfLevelOneInOrder) {
    host.device.details.platform = GetParam().platform;
    start();
    tapWhenReady("viewer/skip");
    for (int page = 0; page < 5; ++page) tapWhenReady("tutorial/next");
    // This covers the purchase below, which the log shows as -60.
    gameManager::instance->addAndShowMoney(100, false);
    data().addItemData(contentsType::item, 0);
    openPanel("storeBtn");
    tapWhenReady("shop/toy0");
    tapWhenReady("popUp/buy");
    tapWhenReady("popUp/buy");
    tapWhenReady("spot0/marker");
    // Goal 3 has to show as cleared before the remaining goals are reached, since the order of the
    // events is compared.
    waitFor("level1/goal3/cleared");
    reachAllGoals();

    std::vector<std::string> events = host.log.linesWith(GetParam().prefix);
    // With the prefix "iOS analytics: " cut off, a line reads "retentionWithParam LevelUp 1", as
    // in the table. Comparing entire vectors then catches an extra, missing or swapped event.
    for (std::string& event : events) event.erase(0, GetParam().prefix.size());
    EXPECT_EQ(events, GetParam().events);
}

// The same play seen by three adapters. Only Android logs initPlugin and startApplication, and
// mobile joins type and number as in "item_0". Texts are matched letter by letter, unusual
// spellings included, so a change to an adapter's wording has to be made here too.
const AdapterLog adapterLogs[] = {
    {Platform::desktop,
     "ANARITICS : ",
     {"appFirstOpen 初回起動", "startTutorial チュートリアル スタート",
      "firstStorySkip 最初のストーリーをスキップ",
      "unlockItem アイテムをアンロック :  タイプ item 名前 0 ",
      "useVirtualMoney 仮想通貨の使用 : -60", "endTutorial チュートリアル 終了",
      "unlockItem アイテムをアンロック :  タイプ story 名前 2 ",
      "unlockItem アイテムをアンロック :  タイプ table 名前 1 ", "clearLevel1 レベル1クリア",
      "levelUp レベルアップ LV 1"}},
    {Platform::android,
     "Android analytics: ",
     {"initPlugin", "startApplication", "firstTimeExperience FirstOpenApp",
      "firstTimeExperience StartTutorial", "firstTimeExperience Skip_firstStory",
      "retention UnLockItem item_0", "retention UseVertialMoney -60",
      "firstTimeExperience EndTutorial", "retention UnLockItem story_2",
      "retention UnLockItem table_1", "setCustomCohort COHORT_1 Leve1_clear",
      "retention LevelUp 1"}},
    {Platform::ios,
     "iOS analytics: ",
     {"firstTimeExperience FirstOpenApp", "firstTimeExperience StartTutorial",
      "firstTimeExperience Skip_firstStory", "retentionWithParam UnLockItem item_0",
      "retentionWithParam UseVertialMoney -60", "firstTimeExperience EndTutorial",
      "retentionWithParam UnLockItem story_2", "retentionWithParam UnLockItem table_1",
      "setCustomCohort 1 Leve1_clear", "retentionWithParam LevelUp 1"}},
};

// Runs the play once for each entry of the table.
INSTANTIATE_TEST_SUITE_P(Adapters, FirstPlay, testing::ValuesIn(adapterLogs));

}  // namespace
}  // namespace poyorin
