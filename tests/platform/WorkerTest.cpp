#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <thread>

#include "platform/desktop/ThreadWorker.h"

namespace {

using platform::desktop::ThreadWorker;

/// Far longer than any job here takes, so that only a fault reaches it.
constexpr std::chrono::seconds patience(30);

/// A long job that halts in its first step until it is let go, then takes 999 more steps.
struct HaltingJob {
    std::promise<void> started;
    std::promise<void> release;
    std::atomic<int> steps = 0;

    platform::Worker::LongJob job() {
        return [this, letGo = release.get_future().share()](const std::stop_token& stop) {
            for (int step = 0; step < 1000 && !stop.stop_requested(); ++step) {
                if (step == 0) {
                    started.set_value();
                    letGo.wait();
                }
                ++steps;
            }
        };
    }
};

TEST(ThreadWorker, ShortJobsDoNotWaitForALongOne) {
    ThreadWorker worker;
    HaltingJob halting;
    worker.postLong(halting.job());
    halting.started.get_future().wait();
    std::promise<void> done;
    worker.post([&done] { done.set_value(); });
    EXPECT_EQ(done.get_future().wait_for(patience), std::future_status::ready);
    halting.release.set_value();
}

/// Stands for what a job holds, and tells when the last job that held it is gone.
class Holding {
public:
    std::shared_ptr<void> share() { return held_; }
    void letGo() { held_.reset(); }
    bool isGone() const { return watch_.expired(); }
    std::future<void> gone() { return gone_.get_future(); }

private:
    std::promise<void> gone_;
    std::shared_ptr<void> held_{nullptr, [this](void* /*none*/) { gone_.set_value(); }};
    std::weak_ptr<void> watch_ = held_;
};

TEST(ThreadWorker, EndingDropsWhatWaitsAndStopsALongJobAtItsNextStep) {
    auto worker = std::make_unique<ThreadWorker>();
    HaltingJob halting;
    std::atomic<int> ran = 0;
    Holding waiting;
    Holding late;
    worker->postLong(halting.job());
    worker->postLong([&ran, held = waiting.share()](const std::stop_token& /*stop*/) { ++ran; });
    waiting.letGo();
    halting.started.get_future().wait();

    // What waits is let go of at once, as is what comes later, while a job is still under way.
    worker->stop();
    EXPECT_TRUE(waiting.isGone());
    worker->post([&ran, held = late.share()] { ++ran; });
    worker->postLong([&ran, held = late.share()](const std::stop_token& /*stop*/) { ++ran; });
    late.letGo();
    EXPECT_TRUE(late.isGone());
    halting.release.set_value();
    worker.reset();
    EXPECT_EQ(halting.steps, 1);
    EXPECT_EQ(ran, 0);
}

TEST(ThreadWorker, EndingStopsBothLanesBeforeItWaitsForEither) {
    auto worker = std::make_unique<ThreadWorker>();
    HaltingJob longHalting;
    std::promise<void> shortStarted;
    std::promise<void> shortRelease;
    std::atomic<int> ran = 0;
    Holding waiting;
    auto gone = waiting.gone();
    worker->postLong(longHalting.job());
    worker->post([&shortStarted, letGo = shortRelease.get_future().share()] {
        shortStarted.set_value();
        letGo.wait();
    });
    worker->post([&ran, held = waiting.share()] { ++ran; });
    waiting.letGo();
    longHalting.started.get_future().wait();
    shortStarted.get_future().wait();

    std::thread ending([&worker] { worker.reset(); });
    // The short lane's queue goes while the long job still holds up the end.
    EXPECT_EQ(gone.wait_for(patience), std::future_status::ready);
    shortRelease.set_value();
    longHalting.release.set_value();
    ending.join();
    EXPECT_EQ(ran, 0);
}

}  // namespace
