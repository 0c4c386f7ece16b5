#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/Worker.h"

namespace platform::desktop {

/// A thread for the short jobs and one for the long ones. Ending it costs at most the step that a
/// long job is in and the short job under way.
class ThreadWorker : public Worker {
public:
    /// Stops both lanes before it waits for either.
    ~ThreadWorker() override;

    void post(std::function<void()> job) override;
    void postLong(LongJob job) override;
    /// Drops the jobs that wait and asks those under way to stop. Nothing posted later runs.
    void stop();

private:
    /// Jobs one after another on a thread of its own.
    class Lane {
    public:
        void post(LongJob job);
        void stop();

    private:
        void work(const std::stop_token& stop);

        std::mutex mutex_;
        std::condition_variable_any posted_;
        /// None once the lane is stopped: what waited is dropped with it, and nothing comes after.
        std::optional<std::deque<LongJob>> jobs_{std::in_place};
        // Last, so that it has ended before the rest goes.
        std::jthread thread_{[this](const std::stop_token& stop) { work(stop); }};
    };

    Lane short_;
    Lane long_;
};

}  // namespace platform::desktop
