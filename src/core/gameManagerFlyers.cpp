// The game manager's count-downs: the running flyer, and the wait for the next free one.

#include "core/data/dataManager.h"
#include "core/gameManager.h"
#include "core/util/Saturating.h"

namespace poyorin {
namespace {

/// A count-down goes on below 0 for two seconds, so that whoever polls it sees that it is over.
constexpr int lastStep = -2;

using SecondsLeft = int systemData::*;

int& valueOf(SecondsLeft secondsLeft) {
    return dataManager::instance->systemSaveObj.*secondsLeft;
}

SecondsLeft secondsLeftOf(flyerType type) {
    return type == flyerType::free ? &systemData::freeAddCharaTime : &systemData::buyAddCharaTime;
}

/// Others may set the value back to 0 meanwhile; it goes on from what it finds.
Routine countDown(SecondsLeft secondsLeft, int start, Action onStep, Action onEnd) {
    valueOf(secondsLeft) = start;
    for (;;) {
        onStep();
        co_await seconds(1);
        if (valueOf(secondsLeft) <= lastStep) break;
        --valueOf(secondsLeft);
    }
    valueOf(secondsLeft) = 0;
    if (onEnd) onEnd();
}

}  // namespace

void gameManager::flyerCountDown(int maxCount) {
    // A clock set back lengthens what is left, but never beyond a whole cool-down.
    const int start = maxCount == fullDuration ? freeFlyerNextWaitTime
                                               : std::min(maxCount, freeFlyerNextWaitTime);
    const auto save = [] { dataManager::instance->saveSystemData(); };
    flayerTimeCorutine.stop();
    flayerTimeCorutine = run(countDown(&systemData::freeFlayerTime, start, save, nullptr));
}

void gameManager::addCharaCountDown(flyerType type, int maxCount) {
    if (addCharaCorutine.isRunning()) {
        addCharaCorutine.stop();
        reportFlyerIfRunOut();
        valueOf(secondsLeftOf(runningFlyer_)) = 0;
    }

    int fullTime = type == flyerType::free ? freeFlyerAutoClickTime : buyFlyerAutoClickTime;
    addSaturating(fullTime, dataManager::instance->saveObj.roomAddFlyerTime);
    const int start = maxCount == fullDuration ? fullTime : maxCount;
    const auto step = [type] {
        // A ticket is precious, so not even a crash may cost its seconds.
        if (type == flyerType::buy) dataManager::instance->saveSystemData();
    };
    runningFlyer_ = type;
    isFlyerUnreported_ = true;
    addCharaCorutine =
        run(countDown(secondsLeftOf(type), start, step, [this] { reportFlyerIfRunOut(); }));
}

void gameManager::reportFlyerIfRunOut() {
    if (!isFlyerUnreported_ || valueOf(secondsLeftOf(runningFlyer_)) > 0) return;
    isFlyerUnreported_ = false;
    dataManager::instance->checkLevelUp(levelDataGoal::flyer, 1, true);
}

void gameManager::resumeFlyer() {
    for (const flyerType type : {flyerType::free, flyerType::buy}) {
        const int stored = std::exchange(valueOf(secondsLeftOf(type)), 0);
        if (stored > 0) addCharaCountDown(type, stored);
    }
}

}  // namespace poyorin
