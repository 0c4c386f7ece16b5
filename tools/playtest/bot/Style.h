#pragma once

#include <map>
#include <string>

namespace playtest {

/// The habits of one kind of player.
struct Style {
    /// Starts a flyer whenever there is one, rather than when a goal asks for it.
    bool lovesFlyers = false;
    /// Saves for what a goal names, rather than taking whatever is cheapest.
    bool shopsForGoals = false;
    /// Opens a new story from the level's pop-up, rather than from the list afterwards.
    bool readsAtOnce = true;
    /// How long a visit lasts; 0 for a player who never leaves.
    double visitSeconds = 0;
    /// The game is paced for this player, so a run that is too fast or too slow fails.
    bool setsThePace = false;
};

inline const std::map<std::string, Style> stylesByName{
    {"steady", {.shopsForGoals = true, .setsThePace = true}},
    {"spender", {.lovesFlyers = true}},
    {"visitor", {.lovesFlyers = true, .readsAtOnce = false, .visitSeconds = 120}},
};

}  // namespace playtest
