/*
 * Gives wall time, the offset from UTC and steady seconds from the system.
 */
#pragma once

#include "platform/Clock.h"

namespace platform::desktop {

class SystemClock : public Clock {
public:
    std::int64_t unixMillis() const override;
    int utcOffsetSeconds() const override;
    double steadySeconds() const override;
};

}  // namespace platform::desktop
