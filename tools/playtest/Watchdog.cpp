#include "Watchdog.h"

#include <fmt/format.h>
#include <pthread.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/FrameProgress.h"
#include "engine/scene/Object.h"

namespace playtest {
namespace {

using engine::FramePhase;
using engine::FrameProgress;

/// What the main thread was doing outside a frame. Between frames, the host is playtest, which
/// checks what the frame did and chooses what to do next.
std::string outsideWork(FramePhase phase) {
    if (phase == FramePhase::between) return "checking";
    const std::string* scene = FrameProgress::scene();
    if (phase == FramePhase::loading && scene) {
        return fmt::format("{} {}", engine::nameOf(phase), *scene);
    }
    return std::string(engine::nameOf(phase));
}

}  // namespace

Watchdog::Watchdog(StretchLimits frame, StretchLimits outside) : frame_(frame), outside_(outside) {
    if (pthread_getcpuclockid(pthread_self(), &mainThreadClock_) != 0) {
        mainThreadClock_ = CLOCK_MONOTONIC;
    }
    thread_ = std::thread([this] { watch(); });
}

Watchdog::~Watchdog() {
    {
        const std::lock_guard lock(mutex_);
        isStopping_ = true;
    }
    stopped_.notify_one();
    thread_.join();
}

std::chrono::nanoseconds Watchdog::mainThreadBusy() const {
    timespec busy{};
    clock_gettime(mainThreadClock_, &busy);
    return std::chrono::seconds(busy.tv_sec) + std::chrono::nanoseconds(busy.tv_nsec);
}

void Watchdog::watch() {
    const auto period = std::min(frame_.busy, outside_.busy) / 20;
    std::uint64_t watched = FrameProgress::stretch();
    auto since = std::chrono::steady_clock::now();
    auto busySince = mainThreadBusy();
    std::unique_lock lock(mutex_);
    while (!stopped_.wait_for(lock, period, [this] { return isStopping_; })) {
        const auto now = std::chrono::steady_clock::now();
        const auto busy = mainThreadBusy();
        const FrameProgress::Moment moment = FrameProgress::now();
        // A wait for what comes from outside is no hang, so its time counts towards nothing.
        if (moment.stretch != watched || moment.phase == FramePhase::waiting) {
            watched = moment.stretch;
            since = now;
            busySince = busy;
            continue;
        }
        const StretchLimits& limits = engine::isInFrame(moment.phase) ? frame_ : outside_;
        if (busy - busySince > limits.busy) fail(moment.phase, limits.busy, "worked");
        if (now - since > limits.lasting) fail(moment.phase, limits.lasting, "lasted");
    }
}

void Watchdog::fail(FramePhase phase, std::chrono::milliseconds limit, const char* how) {
    // The main thread is stuck, so what it last drew or loaded stays as it is while it is read.
    const engine::Object* drawn = FrameProgress::drawn();
    const std::string error =
        engine::isInFrame(phase)
            ? fmt::format("A frame {} for more than {} ms, in {}{}", how, limit.count(),
                          engine::nameOf(phase),
                          drawn ? fmt::format(", drawing {}", drawn->path()) : std::string())
            : fmt::format("Outside a frame, {} {} for more than {} ms", outsideWork(phase), how,
                          limit.count());
    std::fprintf(stderr, "playtest: %s\n", error.c_str());
    std::puts(nlohmann::json{{"errors", {error}}}.dump().c_str());
    std::fflush(stdout);
    // An abort, so that whoever watches the run for crashes can say what it was doing.
    std::abort();
}

}  // namespace playtest
