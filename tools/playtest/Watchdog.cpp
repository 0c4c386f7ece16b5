#include "Watchdog.h"

#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/FrameProgress.h"
#include "engine/scene/Object.h"

namespace playtest {

using engine::FramePhase;
using engine::FrameProgress;

Watchdog::Watchdog(std::chrono::milliseconds limit) : limit_(limit), thread_([this] { watch(); }) {}

Watchdog::~Watchdog() {
    {
        const std::lock_guard lock(mutex_);
        isStopping_ = true;
    }
    stopped_.notify_one();
    thread_.join();
}

void Watchdog::watch() {
    const auto period = limit_ / 20;
    std::uint64_t watched = FrameProgress::stretch();
    auto since = std::chrono::steady_clock::now();
    std::unique_lock lock(mutex_);
    while (!stopped_.wait_for(lock, period, [this] { return isStopping_; })) {
        const auto now = std::chrono::steady_clock::now();
        const std::uint64_t stretch = FrameProgress::stretch();
        const FramePhase phase = FrameProgress::phase();
        if (stretch != watched || phase == FramePhase::between) {
            watched = stretch;
            since = now;
            continue;
        }
        if (now - since < limit_) continue;

        // The main thread is stuck, so what it last drew stays as it is while it is read.
        const engine::Object* drawn = FrameProgress::drawn();
        const std::string error = fmt::format(
            "A frame took more than {} ms, in {}{}", limit_.count(), engine::nameOf(phase),
            drawn ? fmt::format(", drawing {}", drawn->path()) : std::string());
        std::fprintf(stderr, "playtest: %s\n", error.c_str());
        std::puts(nlohmann::json{{"errors", {error}}}.dump().c_str());
        std::fflush(stdout);
        // An abort, so that whoever watches the run for crashes can say what it was doing.
        std::abort();
    }
}

}  // namespace playtest
