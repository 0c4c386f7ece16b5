/*
 * Passes each log line to the sink that is set, or to the terminal. One mutex guards both the sink
 * and the writing, so lines from several threads come out one by one.
 */
#include "platform/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <mutex>

namespace platform {
namespace {

std::mutex logMutex;
LogSink currentSink;

void writeToTerminal(LogLevel level, const std::string& line) {
    // Built at the first line that needs it. Its single-threaded sink relies on `logMutex` being
    // held.
    static spdlog::logger terminal = [] {
        spdlog::logger logger("poyorin", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
        logger.set_pattern("%H:%M:%S %^%l%$: %v");
        return logger;
    }();
    // Indexed by `LogLevel`, so the order has to match that enum.
    constexpr spdlog::level::level_enum levels[] = {spdlog::level::info, spdlog::level::warn,
                                                    spdlog::level::err};
    terminal.log(levels[int(level)], spdlog::string_view_t(line));
}

}  // namespace

void setLogSink(LogSink sink) {
    const std::lock_guard lock(logMutex);
    currentSink = std::move(sink);
}

void writeLog(LogLevel level, const std::string& line) {
    const std::lock_guard lock(logMutex);
    if (currentSink) {
        // The sink runs under the lock, so it must not log or set a sink itself: the mutex is not
        // recursive.
        currentSink(level, line);
    } else {
        writeToTerminal(level, line);
    }
}

}  // namespace platform
