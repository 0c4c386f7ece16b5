#pragma once

#include <chrono>
#include <condition_variable>
#include <ctime>
#include <mutex>
#include <thread>

namespace playtest {

/// A sanitizer makes everything some three times slower.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr int slowness = 3;
#else
inline constexpr int slowness = 1;
#endif

/// No frame of a game that plays on works this long.
inline constexpr std::chrono::milliseconds longestFrame{2000 * slowness};
/// Nor does one wait this long for something that never comes.
inline constexpr std::chrono::milliseconds longestWait{20000 * slowness};

/// Ends the program with an error when one frame, or one pause, keeps the main thread busy for
/// longer than `busyLimit`, or keeps it for longer than `waitLimit` of real time: a game that
/// hangs draws nothing and never says so itself. The error names the part of the frame and the
/// object being drawn, if any. Made on the main thread, which it watches.
///
/// Busy time counts, rather than real time, because on a loaded machine a frame may wait for a
/// core far longer than it works; a frame stuck in a loop works all the time it takes.
class Watchdog {
public:
    Watchdog(std::chrono::milliseconds busyLimit, std::chrono::milliseconds waitLimit);
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;
    ~Watchdog();

private:
    void watch();
    std::chrono::nanoseconds mainThreadBusy() const;
    [[noreturn]] void fail(std::chrono::milliseconds limit, const char* how) const;

    std::chrono::milliseconds busyLimit_;
    std::chrono::milliseconds waitLimit_;
    clockid_t mainThreadClock_{};
    std::mutex mutex_;
    std::condition_variable stopped_;
    bool isStopping_ = false;
    std::thread thread_;
};

}  // namespace playtest
