#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/Worker.h"

namespace platform::desktop {

class ThreadWorker : public Worker {
public:
    void post(std::function<void()> job) override;

private:
    void work(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any posted_;
    std::deque<std::function<void()>> jobs_;
    // Last, so that it has ended before the rest goes.
    std::jthread thread_{[this](const std::stop_token& stop) { work(stop); }};
};

}  // namespace platform::desktop
