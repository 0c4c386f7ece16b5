/*
 * Runs timeManager alone on a simulated clock and records its callbacks in calls. Waiting plays
 * through the time, whereas going away skips it, and the tests rely on that difference to tell
 * missed hours from played ones. Times of day come from createDate, so the expected results depend
 * on the start at 10:00.
 */
#include "core/timeManager.h"
#include "support/EngineTest.h"

namespace poyorin {
namespace {

using testing::ElementsAre;

/// The clock starts at 10:00.
class TimeManagerTest : public support::EngineTest {
protected:
    // The base sets up the engine first; adding the component then provides the instance that
    // timers uses.
    void SetUp() override {
        EngineTest::SetUp();
        newObject().add<timeManager>();
    }

    static timeManager& timers() { return *timeManager::instance; }
    static LocalTime at(int hour, int minute) { return timers().createDate(hour, minute, 0); }

    std::vector<std::string> calls;
};

TEST_F(TimeManagerTest, AWindowRunsToTheEndOfItsLastHour) {
    // The start counts to the minute, but the end only by its hour: a window to 11:30 still holds
    // at 11:59.
    const std::tuple<int, int, bool> cases[] = {{8, 30, false}, {9, 0, false},  {9, 1, true},
                                                {10, 0, true},  {11, 59, true}, {12, 0, false}};
    for (const auto& [hour, minute, isInside] : cases) {
        EXPECT_EQ(timeManager::checkTime(at(hour, minute), at(9, 1), at(11, 30)), isInside)
            << hour << ":" << minute;
    }
}

TEST_F(TimeManagerTest, TimersFireOnceAndNeighboursAtSeparateChecks) {
    const auto set = [this](const char* name, int from, int to) {
        timers().setTimer(at(from, 0), at(to, 0), [this, name] { calls.emplace_back(name); });
    };
    set("first", 9, 11);
    set("neighbour", 10, 10);
    set("morning", 5, 9);
    set("last", 0, 23);

    // Timers are looked at about every 40 seconds, so nothing has fired after 39.
    wait(39);
    EXPECT_THAT(calls, testing::IsEmpty());
    wait(2);
    // The neighbour's window is open too, but the timer right after one that fires waits for the
    // next check.
    EXPECT_THAT(calls, ElementsAre("first", "last"));
    wait(40);
    // The clock now reads about 6:01, inside the morning window and past the neighbour's, which
    // must therefore have fired before.
    away(20 * 3600);
    wait(40);
    EXPECT_THAT(calls, ElementsAre("first", "last", "neighbour", "morning"));
}

TEST_F(TimeManagerTest, EveryHourlyCallbackHearsEachFullHourThatIsPlayed) {
    // Moves to 10:59:55, so the full hour falls within the next wait.
    host.clock.advance(3600 - 5);
    timers().hourly([this](const std::string& time) { calls.push_back("a " + time); });
    timers().hourly([this](const std::string& time) { calls.push_back("b " + time); });
    wait(10);
    EXPECT_THAT(calls, ElementsAre("a 11:00", "b 11:00"));

    calls.clear();
    // Goes from 11:00:05 to 12:59:55. Noon passes unplayed and is not made up for; 13:00 comes in
    // the second wait.
    away(2 * 3600 - 10);
    wait(4);
    EXPECT_THAT(calls, testing::IsEmpty());
    wait(4);
    EXPECT_THAT(calls, ElementsAre("a 13:00", "b 13:00"));
}

TEST_F(TimeManagerTest, CountsTheSecondsToTheNextSuchTime) {
    EXPECT_EQ(timers().targetTimeToCombertSeconds(10, 0, 30), 30);
    // One second past already, so the next such time is tomorrow.
    EXPECT_EQ(timers().targetTimeToCombertSeconds(9, 59, 59), 24 * 3600 - 1);
    host.clock.advance(0.5);
    // The 29.5 seconds left are rounded down.
    EXPECT_EQ(timers().targetTimeToCombertSeconds(10, 0, 30), 29);
}

}  // namespace
}  // namespace poyorin
