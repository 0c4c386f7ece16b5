#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace playtest {

/// Ends the program with an error when one frame, or one pause, takes longer than `limit` of
/// real time: a game that hangs draws nothing and never says so itself. The error names the
/// part of the frame and the object being drawn, if any.
class Watchdog {
public:
    explicit Watchdog(std::chrono::milliseconds limit);
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;
    ~Watchdog();

private:
    void watch();

    std::chrono::milliseconds limit_;
    std::mutex mutex_;
    std::condition_variable stopped_;
    bool isStopping_ = false;
    std::thread thread_;
};

}  // namespace playtest
