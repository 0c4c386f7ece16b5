#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>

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

TEST(ThreadWorker, EndingDropsWhatWaitsAndStopsALongJobAtItsNextStep) {
    auto worker = std::make_unique<ThreadWorker>();
    HaltingJob halting;
    std::atomic<int> ran = 0;
    worker->postLong(halting.job());
    worker->postLong([&ran](const std::stop_token& /*stop*/) { ++ran; });
    halting.started.get_future().wait();

    worker->stop();
    worker->post([&ran] { ++ran; });
    worker->postLong([&ran](const std::stop_token& /*stop*/) { ++ran; });
    halting.release.set_value();
    worker.reset();
    EXPECT_EQ(halting.steps, 1);
    EXPECT_EQ(ran, 0);
}

}  // namespace
