/*
 * Runs two loops over the local clock. `watchWindows` looks every 40 seconds for timers whose
 * window is open and drops each before calling it, while `strikeHours` sleeps until the next full
 * hour and then calls the hourly callbacks. Both write `nowTime`, from which `createDate` takes
 * its day.
 */
#include "core/timeManager.h"

namespace poyorin {
namespace {

constexpr int secondsPerHour = 3600;
constexpr int secondsPerDay = 24 * secondsPerHour;
constexpr double checkTimeLoopWaitTime = 40;

int secondOfDay(const LocalTime& time) {
    return time.hour * secondsPerHour + time.minute * 60 + time.second;
}

}  // namespace

LocalTime timeManager::createDate(int hour, int minute, int second) const {
    return {nowTime.year, nowTime.month, nowTime.day, hour, minute, second, 0};
}

void timeManager::setTimer(const LocalTime& startTime, const LocalTime& endTime, Action callback) {
    timeContents.push_back({startTime, endTime, std::move(callback)});
}

bool timeManager::checkTime(const LocalTime& datetime, const LocalTime& startTime,
                            const LocalTime& endTime) {
    // For a window from 9:30 to 11:00, 9:29 fails, 9:30 passes and so does 11:59, because the
    // end's minute is not looked at; 12:00 fails.
    if (datetime.hour < startTime.hour || datetime.hour > endTime.hour) return false;
    return datetime.hour != startTime.hour || datetime.minute >= startTime.minute;
}

void timeManager::hourly(HourlyCallback callBack) {
    oneHourCallBack.push_back(std::move(callBack));
    hourly_reset();
}

void timeManager::hourly_reset() {
    hourlyRoutine_.stop();
    hourlyRoutine_ = run(strikeHours());
}

int timeManager::targetTimeToCombertSeconds(int hour, int minute, int second) {
    nowTime = app().clock().localTime();
    // A second that has begun counts as gone, which rounds the wait down. At 10:00:00.500,
    // 10:00:01 is 0 seconds ahead, while 10:00:00 gives -1 and so 86399, which is tomorrow's.
    const int secondsBegun = secondOfDay(nowTime) + (nowTime.millisecond > 0 ? 1 : 0);
    const int ahead = secondOfDay(createDate(hour, minute, second)) - secondsBegun;
    return ahead < 0 ? ahead + secondsPerDay : ahead;
}

void timeManager::onCreate() {
    if (!claimInstance(instance, *this)) return;
    nowTime = app().clock().localTime();
    run(watchWindows());
}

void timeManager::onPause(bool paused) {
    if (!paused) hourly_reset();
}

Routine timeManager::watchWindows() {
    for (;;) {
        co_await seconds(checkTimeLoopWaitTime);
        if (timeContents.empty()) continue;
        nowTime = app().clock().localTime();
        // The timer behind one that fires waits for the next check, which spaces out the
        // greetings of windows that overlap.
        for (std::size_t i = 0; i < timeContents.size(); ++i) {
            // Copied, because the erase below removes the element, and the callback may add timers
            // that move the vector's storage.
            const timerClass timer = timeContents[i];
            if (!checkTime(nowTime, timer.startTime, timer.endTime)) continue;
            timeContents.erase(timeContents.begin() + std::ptrdiff_t(i));
            timer.callBack();
        }
    }
}

Routine timeManager::strikeHours() {
    for (;;) {
        nowTime = app().clock().localTime();
        // At 10:59:30 this waits 30 seconds. At exactly 11:00:00 it waits 3600, so an hour just
        // struck is not struck again.
        co_await realSeconds(secondsPerHour - secondOfDay(nowTime) % secondsPerHour);
        // Waking a hair early would announce "10:59", and the hour again a second later.
        while (app().clock().localTime().minute == 59) co_await nextFrame();

        nowTime = app().clock().localTime();
        const std::string time = fmt::format("{}:{:02}", nowTime.hour, nowTime.minute);
        // A copy, since a callback that calls `hourly` grows the list during the loop.
        const auto callbacks = oneHourCallBack;
        for (const HourlyCallback& callback : callbacks) callback(time);
    }
}

}  // namespace poyorin
