#pragma once

#include <chrono>
#include <condition_variable>
#include <ctime>
#include <mutex>
#include <thread>

#include "engine/FrameProgress.h"

namespace playtest {

/// A sanitizer makes everything some three times slower.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr int slowness = 3;
#else
inline constexpr int slowness = 1;
#endif

/// How long one stretch of work may keep the main thread.
struct StretchLimits {
    /// Of the main thread's working time.
    std::chrono::milliseconds busy;
    /// Of real time, for what waits for something that never comes.
    std::chrono::milliseconds lasting;
};

/// No frame of a game that plays on works for 2 s, nor waits for 20 s.
inline constexpr StretchLimits frameLimits{std::chrono::milliseconds(2000 * slowness),
                                           std::chrono::milliseconds(20000 * slowness)};
/// Starting, loading a scene and checking between frames were seen to work for at most 0.6 s,
/// cold and under a sanitizer on a loaded machine; these limits leave room for a far slower one.
inline constexpr StretchLimits outsideLimits{std::chrono::milliseconds(10000 * slowness),
                                             std::chrono::milliseconds(60000 * slowness)};

/// Ends the program with an error when one stretch of work keeps the main thread busy for longer
/// than its limits allow, or keeps it for longer in real time: a game that hangs draws nothing and
/// never says so itself. A frame, or a pause, is held to `frame`; starting, loading a scene and
/// what the host does between frames, each to `outside`. The error names the part of the frame
/// and the object being drawn, if any, or what was done outside a frame. A wait for what comes from
/// outside, marked as `waiting`, is not timed, and what follows it is timed afresh. Made on the
/// main thread, which it watches.
///
/// The limit of busy time is the tight one, because on a loaded machine a stretch may wait for a
/// core far longer than it works; one stuck in a loop works all the time it takes.
class Watchdog {
public:
    Watchdog(StretchLimits frame, StretchLimits outside);
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;
    ~Watchdog();

private:
    void watch();
    std::chrono::nanoseconds mainThreadBusy() const;
    [[noreturn]] static void fail(engine::FramePhase phase, std::chrono::milliseconds limit,
                                  const char* how);

    StretchLimits frame_;
    StretchLimits outside_;
    clockid_t mainThreadClock_{};
    std::mutex mutex_;
    std::condition_variable stopped_;
    bool isStopping_ = false;
    std::thread thread_;
};

}  // namespace playtest
