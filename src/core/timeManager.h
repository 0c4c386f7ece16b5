#pragma once

#include "core/Game.h"

namespace poyorin {

using platform::LocalTime;

/// A callback that waits for a window of the day.
struct timerClass {
    LocalTime startTime;
    LocalTime endTime;
    Action callBack;
};

/// Calls back by the local wall clock: once within a window of the day, or at every full hour.
class timeManager : public Component {
public:
    using HourlyCallback = std::function<void(const std::string& time)>;

    static inline Ref<timeManager> instance;

    /// That time on the day on which the clock was last read.
    LocalTime createDate(int hour, int minute, int second) const;
    /// The callback runs once, at a check that finds the clock in the window.
    void setTimer(const LocalTime& startTime, const LocalTime& endTime, Action callback);
    /// A window lasts from the minute of its start to the end of the hour of its end.
    static bool checkTime(const LocalTime& datetime, const LocalTime& startTime,
                          const LocalTime& endTime);

    /// The callback is given the time as "11:00".
    void hourly(HourlyCallback callBack);
    /// Measures the wait for the next full hour anew.
    void hourly_reset();

    /// Whole seconds until the clock next shows that time.
    int targetTimeToCombertSeconds(int hour, int minute, int second);

private:
    void onCreate() override;
    void onPause(bool paused) override;
    Routine watchWindows();
    Routine strikeHours();

    LocalTime nowTime;
    std::vector<timerClass> timeContents;
    std::vector<HourlyCallback> oneHourCallBack;
    Routine hourlyRoutine_;
};

}  // namespace poyorin
