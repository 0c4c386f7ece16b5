#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace poyorin {

/// The nearest value that an int can hold.
constexpr int saturated(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return int(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

/// Adds to a total that stops at the ends of its range, as coins and saved seconds do.
constexpr void addSaturating(int& total, std::int64_t amount) {
    total = saturated(total + amount);
}

}  // namespace poyorin
