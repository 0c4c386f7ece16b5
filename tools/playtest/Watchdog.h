#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace playtest {

/// No frame of a game that plays on takes this long. A sanitizer makes everything some three
/// times slower.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr std::chrono::milliseconds longestFrame{6000};
#else
inline constexpr std::chrono::milliseconds longestFrame{2000};
#endif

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
