#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/save/saveData.h"

namespace playtest {

/// How much the player has of each thing that play never takes away, by name.
using Holdings = std::map<std::string, int>;

Holdings holdingsOf(const poyorin::saveData& save);

/// The names of the things of which there is less than before.
std::vector<std::string> losses(const Holdings& before, const Holdings& after);

/// Where the running game's save disagrees with itself. A purchase may still be under way while a
/// screen is open.
std::vector<std::string> contradictionsInSave();

}  // namespace playtest
