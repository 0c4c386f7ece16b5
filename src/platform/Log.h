#pragma once

#include <fmt/core.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace platform {

enum class LogLevel { info, warning, error };

using LogSink = std::function<void(LogLevel, const std::string&)>;

/// Sends the developer log to `sink`, or back to the terminal when it is empty.
void setLogSink(LogSink sink);

/// Writes one line. Any thread may call this.
void writeLog(LogLevel level, const std::string& line);

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::info, fmt::format(format, std::forward<Args>(args)...));
}

/// For trouble that is expected in the wild, such as being offline.
template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::warning, fmt::format(format, std::forward<Args>(args)...));
}

/// For faults and bad input. An error that nobody expected fails a test.
template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::error, fmt::format(format, std::forward<Args>(args)...));
}

/// The game cannot go on. The program prints the message and exits with a failure.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform
