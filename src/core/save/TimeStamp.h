#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A moment in a save is the decimal text of a signed 64-bit number: the ticks of 100 ns since the
// year 1 began in UTC, with the top bit set.

namespace poyorin {

std::string toTimeStamp(std::int64_t unixMillis);

/// Whole seconds, rounded down and held within an int. None when the text is no moment.
std::optional<int> secondsSince(std::string_view timeStamp, std::int64_t nowUnixMillis);

}  // namespace poyorin
