/*
 * Counts visits and stores the app version for the adapters of all platforms. A visit begins when
 * the component is created and whenever the app returns from a pause.
 */
#include "social/analytics/anaritics_adbrix_base.h"

#include "social/analytics/AnariticsSetting.h"

namespace vornelli::common::analytics {
namespace {

Routine waitRealTime(double duration) {
    co_await realSeconds(duration);
}

}  // namespace

void anaritics_adbrix_base::onCreate() {
    beginVisit();
    keyValueStore().setString(AnariticsSetting::PP_APP_VERSION, app().facts().version);
}

void anaritics_adbrix_base::onPause(bool paused) {
    if (!paused) beginVisit();
}

void anaritics_adbrix_base::beginVisit() {
    const int openings = keyValueStore().getInt(AnariticsSetting::PP_APP_OPEN_COUNT);
    // Stored counts of 0, 1 and 2 become 1, 2 and 3; a 3 stays.
    if (openings < TAERGET_VIST_TIME) {
        keyValueStore().setInt(AnariticsSetting::PP_APP_OPEN_COUNT, openings + 1);
    }
    visitTimer_.stop();
    visitTimer_ = run(waitRealTime(COUNT_WAIT_TIME));
}

}  // namespace vornelli::common::analytics
