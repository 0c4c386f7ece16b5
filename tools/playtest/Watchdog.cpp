#include "Watchdog.h"

#include <fmt/format.h>
#include <pthread.h>

#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/FrameProgress.h"
#include "engine/scene/Object.h"

namespace playtest {

using engine::FramePhase;
using engine::FrameProgress;

Watchdog::Watchdog(std::chrono::milliseconds busyLimit, std::chrono::milliseconds waitLimit)
    : busyLimit_(busyLimit), waitLimit_(waitLimit) {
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
    const auto period = busyLimit_ / 20;
    std::uint64_t watched = FrameProgress::stretch();
    auto since = std::chrono::steady_clock::now();
    auto busySince = mainThreadBusy();
    std::unique_lock lock(mutex_);
    while (!stopped_.wait_for(lock, period, [this] { return isStopping_; })) {
        const auto now = std::chrono::steady_clock::now();
        const auto busy = mainThreadBusy();
        const std::uint64_t stretch = FrameProgress::stretch();
        if (stretch != watched || FrameProgress::phase() == FramePhase::between) {
            watched = stretch;
            since = now;
            busySince = busy;
            continue;
        }
        if (busy - busySince > busyLimit_) fail(busyLimit_, "worked");
        if (now - since > waitLimit_) fail(waitLimit_, "lasted");
    }
}

void Watchdog::fail(std::chrono::milliseconds limit, const char* how) const {
    // The main thread is stuck, so what it last drew stays as it is while it is read.
    const engine::Object* drawn = FrameProgress::drawn();
    const std::string error =
        fmt::format("A frame {} for more than {} ms, in {}{}", how, limit.count(),
                    engine::nameOf(FrameProgress::phase()),
                    drawn ? fmt::format(", drawing {}", drawn->path()) : std::string());
    std::fprintf(stderr, "playtest: %s\n", error.c_str());
    std::puts(nlohmann::json{{"errors", {error}}}.dump().c_str());
    std::fflush(stdout);
    // An abort, so that whoever watches the run for crashes can say what it was doing.
    std::abort();
}

}  // namespace playtest
