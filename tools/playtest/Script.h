#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "support/Player.h"

namespace playtest {

using support::Player;

/// The commands of a script, for the help text.
std::string scriptHelp();

/// The lines of the script in `file`, or on standard input for "-", for as long as it takes them
/// to come: the watchdog does not time the wait.
std::vector<std::string> readScript(const std::string& file);

/// Reads the script, then starts the game, in `scene` unless that is empty, and follows the script
/// line by line.
void runScript(Player& player, const std::string& file, const std::string& scene,
               nlohmann::ordered_json& report);

}  // namespace playtest
