#pragma once

#include <cstdint>

#include "platform/Services.h"

namespace platform {

/// A reading of the local wall clock.
struct LocalTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

class Clock : public Service {
public:
    /// Milliseconds since 1970 in UTC. The player can set this clock back.
    virtual std::int64_t unixMillis() const = 0;
    /// How far local time is ahead of UTC now.
    virtual int utcOffsetSeconds() const = 0;
    /// Seconds since some moment in the past; never goes back, and runs on in the background.
    virtual double steadySeconds() const = 0;

    LocalTime localTime() const;
};

}  // namespace platform
