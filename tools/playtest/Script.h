#pragma once

#include <nlohmann/json_fwd.hpp>

#include "support/Player.h"

namespace playtest {

using support::Player;

/// The commands of a script, for the help text.
std::string scriptHelp();

/// Starts the game, in `scene` unless that is empty, and follows the script line by line.
void runScript(Player& player, const std::string& file, const std::string& scene,
               nlohmann::ordered_json& report);

}  // namespace playtest
