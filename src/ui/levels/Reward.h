#pragma once

#include "core/data/tables.h"

namespace poyorin {

struct Reward {
    levelDataGoal kind = levelDataGoal::empty;
    /// An amount of coins, or else an id.
    int value = 0;
};

/// Empty when the row has nothing in that place.
Reward rewardAt(const LevelRow& row, std::size_t place);
/// Names a level's reward on its page; empty for a kind that has no name.
std::string getCompleteTxt(levelDataGoal kind, int value);

}  // namespace poyorin
