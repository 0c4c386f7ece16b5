#include <gmock/gmock.h>
#include <unistd.h>

#include <ctime>
#include <future>
#include <thread>

#include "Script.h"
#include "Watchdog.h"
#include "engine/scene/Scenes.h"
#include "support/Driver.h"

namespace {

using namespace std::chrono_literals;
using namespace engine;
using playtest::StretchLimits;
using ::testing::HasSubstr;

struct Limits {
    StretchLimits frame;
    StretchLimits outside;
};

/// Longer than any limit below; a watchdog that lets a hang go fails the test after it.
constexpr auto hang = 15s;
/// Longer than any run here.
constexpr std::chrono::milliseconds never = 1h;

/// Far below the real ones, and apart, so that the error tells which were held. A case that waits
/// is held to all four: nothing else in it comes near a limit of real time, however loaded the
/// machine.
constexpr Limits testLimits{{100ms, 5s}, {500ms, 2s}};
/// For a hang that works: on a loaded machine, a stretch that works for 500 ms may well last more
/// than 2 s, so only the limits of working time are held.
constexpr Limits workLimits{{testLimits.frame.busy, never}, {testLimits.outside.busy, never}};

std::chrono::nanoseconds threadBusy() {
    timespec busy{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &busy);
    return std::chrono::seconds(busy.tv_sec) + std::chrono::nanoseconds(busy.tv_nsec);
}

/// Keeps this thread busy for `busy` of its working time, as a loop that never ends would, and
/// gives up after `hang` of real time.
void work(std::chrono::nanoseconds busy) {
    const auto end = threadBusy() + busy;
    const auto giveUp = std::chrono::steady_clock::now() + hang;
    while (threadBusy() < end && std::chrono::steady_clock::now() < giveUp) {
    }
}

/// Waits for something that never comes, until `hang` has passed.
void waitInVain() {
    std::promise<void> never;
    never.get_future().wait_for(hang);
}

class Worker : public Component {
    void onUpdate() override { work(hang); }
};

void addScenes() {
    app().scenes().add("empty", [](Object& /*scene*/) {});
    app().scenes().add("stuck", [](Object& /*scene*/) { work(hang); });
    app().scenes().add("working", [](Object& scene) { scene.addChild("worker").add<Worker>(); });
}

/// Starts the game in `scene`, and has the start work on for `more` after it is loaded.
void startIn(support::Driver& game, const char* scene, std::chrono::nanoseconds more = 0ns) {
    game.launch([scene, more] {
        addScenes();
        app().scenes().load(scene);
        work(more);
    });
}

/// Stands in for a script piped in by a program that takes its time: standard input brings one
/// line, once a stretch outside frames would have lasted too long.
void pipeInScriptSlowly() {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    dup2(ends[0], STDIN_FILENO);
    close(ends[0]);
    std::thread([writing = ends[1]] {
        std::this_thread::sleep_for(testLimits.outside.lasting + 1s);
        const std::string_view line = "wait 1\n";
        [[maybe_unused]] const auto written = write(writing, line.data(), line.size());
        close(writing);
    }).detach();
}

struct Hang {
    const char* where;
    const Limits& limits;
    std::function<void(support::Driver&)> play;
    const char* error;
};

const Hang hangs[] = {
    {"in a start", workLimits, [](support::Driver& game) { game.launch([] { work(hang); }); },
     "Outside a frame, starting worked for more than 500 ms"},
    {"in the first scene", workLimits, [](support::Driver& game) { startIn(game, "stuck"); },
     "Outside a frame, loading the scene stuck worked for more than 500 ms"},
    {"in a scene loaded by a frame", workLimits,
     [](support::Driver& game) {
         game.launch(addScenes);
         app().scenes().loadAsync("stuck");
         game.step();
     },
     "Outside a frame, loading the scene stuck worked for more than 500 ms"},
    // The start works longer than a frame may, which it can afford on a cold start.
    {"in a check after a long start", workLimits,
     [](support::Driver& game) {
         startIn(game, "empty", 250ms);
         game.step(3);
         work(hang);
     },
     "Outside a frame, checking worked for more than 500 ms"},
    {"in a wait between frames", testLimits,
     [](support::Driver& game) {
         game.launch(addScenes);
         game.step(3);
         waitInVain();
     },
     "Outside a frame, checking lasted for more than 2000 ms"},
    {"in a frame", workLimits,
     [](support::Driver& game) {
         startIn(game, "working");
         game.step();
     },
     "A frame worked for more than 100 ms, in update"},
    // The wait for the script outlasts the limits, and the game after it is watched as ever.
    {"in a frame after a script that was slow to come", testLimits,
     [](support::Driver& game) {
         pipeInScriptSlowly();
         ASSERT_EQ(playtest::readScript("-"), std::vector<std::string>{"wait 1"});
         startIn(game, "working");
         game.step();
     },
     "A frame worked for more than 100 ms, in update"},
};

TEST(Watchdog, NamesAHangInAFrameOrOutsideOneAndEndsTheRun) {
    // The program has threads of its own, which a fork would not take along.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const Hang& each : hangs) {
        SCOPED_TRACE(each.where);
        const auto run = [&each] {
            // The error's last line of output, as playtest gives it, where the test sees it.
            dup2(STDERR_FILENO, STDOUT_FILENO);
            const playtest::Watchdog watchdog(each.limits.frame, each.limits.outside);
            support::Driver game;
            each.play(game);
        };
        EXPECT_DEATH(run(), HasSubstr(fmt::format(R"({{"errors":["{}"]}})", each.error)));
    }
}

}  // namespace
