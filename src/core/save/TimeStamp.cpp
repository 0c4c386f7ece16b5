/*
 * Turns Unix milliseconds into the text of a saved moment, and such a text into the seconds that
 * have passed since.
 */
#include "core/save/TimeStamp.h"

#include <charconv>
#include <chrono>
#include <limits>

#include "core/util/Saturating.h"

namespace poyorin {
namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// The 719,162 days from year 1 to 1970, at 864,000,000,000 ticks a day.
constexpr Ticks unixEpoch{621'355'968'000'000'000};
constexpr Ticks endOfYear9999{3'155'378'975'999'999'999};
constexpr std::int64_t topBit = std::numeric_limits<std::int64_t>::min();
/// The two bits above the ticks say what kind of time it is.
constexpr std::int64_t ticksMask = (std::int64_t(1) << 62) - 1;

Ticks sinceYearOne(std::int64_t unixMillis) {
    return unixEpoch + std::chrono::milliseconds(unixMillis);
}

}  // namespace

std::string toTimeStamp(std::int64_t unixMillis) {
    // The top bit makes the number negative: 0 gives "-8602016068854775808".
    return std::to_string(sinceYearOne(unixMillis).count() | topBit);
}

std::optional<int> secondsSince(std::string_view timeStamp, std::int64_t nowUnixMillis) {
    std::int64_t number = 0;
    const char* end = timeStamp.data() + timeStamp.size();
    const auto parsed = std::from_chars(timeStamp.data(), end, number);
    const Ticks then{number & ticksMask};
    // Empty text and trailing characters are refused as well.
    if (parsed.ec != std::errc() || parsed.ptr != end || then > endOfYear9999) return std::nullopt;
    const Ticks elapsed = sinceYearOne(nowUnixMillis) - then;
    // `floor` rounds towards the past, so a moment half a second ahead gives -1, not 0.
    return saturated(std::chrono::floor<std::chrono::seconds>(elapsed).count());
}

}  // namespace poyorin
