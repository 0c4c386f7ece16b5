/*
 * Exercises the developer aids on the engine without starting the game: the build log, the check
 * of story pictures, and the component that logs its switches. Results are read from the written
 * files or from the host's log.
 */
#include "core/dev/BuildLogger.h"
#include "core/dev/DisableEnable.h"
#include "core/dev/imageLinkTest.h"
#include "core/util/NullExtensions.h"
#include "support/EngineTest.h"

namespace poyorin {
namespace {

using DeveloperToolsTest = support::EngineTest;

TEST_F(DeveloperToolsTest, TheSecondLogOfADayGetsItsOwnFileUnlessTheGuardIsOff) {
    const auto read = [this](const std::string& name) {
        return host.files.read(app().facts().persistentFolder + "/__VORNELLI_LOG/" + name);
    };
    // Logged before New() has made a logger, so this line must be in neither file.
    BuildLogger::AddLog("lost");
    for (const int run : {1, 2, 3}) {
        // Runs 1 and 2 have the guard on, so the second finds the name taken and gets a longer
        // one. Run 3 has it off and adds to the first file.
        BuildLogger::setting("log_", run != 3);
        const auto logger = BuildLogger::New();
        BuildLogger::AddChainLog("run", run, "done");
        logger->Dispose();
    }
    EXPECT_EQ(read("log__26-03-02.csv"), "run 1 done\n\nrun 3 done\n\n");
    EXPECT_EQ(read("log__26-03-02_1000.csv"), "run 2 done\n\n");
}

TEST_F(DeveloperToolsTest, TheImageCheckNamesEachPictureOnceAndReportsTheMissing) {
    auto story = std::make_shared<poyorin_main>();
    // The empty name must raise no error.
    for (const char* name : {"", "00_1", "00_1", "nowhere"}) {
        story->param.emplace_back().imgName = name;
    }
    newObject().add<imageLinkTest>().mainStory = story;
    step();
    EXPECT_EQ(host.log.linesWith("00_1").size(), 1);
    EXPECT_EQ(host.log.takeErrors("nowhereって画像はないよ"), 1);

    newObject().add<imageLinkTest>();
    step();
    EXPECT_EQ(host.log.takeErrors("There is no story table to check"), 1);
}

TEST_F(DeveloperToolsTest, AWatchedObjectLogsItsSwitchesAndIsGoneAsSoonAsItIsDestroyed) {
    using NullExtensions::IsNullOrDestroyed;
    const Ref<DisableEnable> watch = newObject().add<DisableEnable>();
    const StoryRow record;
    EXPECT_EQ(host.log.linesWith("--- enable").size(), 1);
    EXPECT_FALSE(IsNullOrDestroyed(watch) || IsNullOrDestroyed(&record));

    watch->object().destroy();
    // Asked before the next step too, because the answer must not wait until the engine has
    // cleared the object away.
    EXPECT_TRUE(IsNullOrDestroyed(watch));
    step();
    EXPECT_TRUE(IsNullOrDestroyed(watch));
    EXPECT_EQ(host.log.linesWith("--- disable").size(), 1);
}

}  // namespace
}  // namespace poyorin
