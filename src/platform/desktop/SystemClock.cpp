/*
 * Reads the wall clock, the local time zone's offset and a steady clock from the system.
 */
#include "platform/desktop/SystemClock.h"

#include <chrono>
#include <ctime>

namespace platform::desktop {

using namespace std::chrono;

std::int64_t SystemClock::unixMillis() const {
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int SystemClock::utcOffsetSeconds() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r need not read the time zone setting by itself.
    tzset();
    localtime_r(&now, &local);
    return int(local.tm_gmtoff);
}

double SystemClock::steadySeconds() const {
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace platform::desktop
