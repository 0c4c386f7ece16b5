#include "platform/Clock.h"

#include <chrono>

namespace platform {

LocalTime Clock::localTime() const {
    using namespace std::chrono;
    const auto local =
        sys_time<milliseconds>(milliseconds(unixMillis())) + seconds(utcOffsetSeconds());
    const auto midnight = floor<days>(local);
    const year_month_day date(midnight);
    const hh_mm_ss time(local - midnight);
    return {int(date.year()),
            int(unsigned(date.month())),
            int(unsigned(date.day())),
            int(time.hours().count()),
            int(time.minutes().count()),
            int(time.seconds().count()),
            int(time.subseconds().count())};
}

}  // namespace platform
