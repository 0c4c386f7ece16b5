/*
 * Works out in one step, without simulating, how many characters came, ate, played and left during
 * an absence.
 */
#include "field/TimeAway.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace poyorin {

int timesWithin(int seconds, float duration, int limit) {
    // Clamping comes before the conversion, so a huge quotient cannot overflow the int.
    return int(std::clamp<double>(std::floor(float(seconds) / duration), 0, limit));
}

TimeAway::Outcome TimeAway::outcome() const {
    // With a first arrival at 60 and 30 between, 150 seconds give 3. `betweenArrivals` must not be
    // 0.
    const std::int64_t arrivals =
        std::max<std::int64_t>((std::int64_t(seconds) - firstArrival) / betweenArrivals, 0);
    const std::int64_t guests = characters + arrivals;
    Outcome result;

    if (portions > 0 && float(seconds) > eatTime) {
        const int mostMeals = int(std::min<std::int64_t>(guests, portions));
        const int openSeconds = characters == 0 ? seconds - firstArrival : seconds;
        result.meals = timesWithin(openSeconds, eatTime, mostMeals);
        if (hasToys) result.plays = timesWithin(openSeconds, eatTime + playTime, mostMeals);

        // Those who ate leave: 5 characters and 2 arrivals with 3 meals leave 4, so 1 is removed.
        const int staying = int(std::min<std::int64_t>(guests - result.meals, crowdLimit));
        result.added = std::max(staying - characters, 0);
        result.removed = std::max(characters - staying, 0);
    }
    // When nobody ate, arrivals only fill the room left in the crowd.
    if (arrivals > 0 && result.meals == 0) {
        result.added = int(std::min<std::int64_t>(arrivals, std::max(crowdLimit - characters, 0)));
    }
    return result;
}

}  // namespace poyorin
