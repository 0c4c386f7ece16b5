#pragma once

namespace poyorin {

/// The field as it was left, and for how long.
struct TimeAway {
    /// What would have happened meanwhile.
    struct Outcome {
        int added = 0;
        int removed = 0;
        int meals = 0;
        int plays = 0;

        bool operator==(const Outcome&) const = default;
    };

    int seconds = 0;
    int characters = 0;
    int portions = 0;
    bool hasToys = false;

    float eatTime = 1;
    float playTime = 1;
    int firstArrival = 0;
    int betweenArrivals = 1;
    /// The most characters that wait about for a player who is not there.
    int crowdLimit = 0;

    Outcome outcome() const;
};

/// How often `duration` fits into `seconds`, from 0 up to `limit`.
int timesWithin(int seconds, float duration, int limit);

}  // namespace poyorin
