#pragma once

#include <nlohmann/json_fwd.hpp>

#include "support/Player.h"

namespace playtest {

/// Ends the game, and adds both records as its last pause saved them. A scene that has no records
/// adds nothing.
void quitAndReportSaves(support::Player& player, nlohmann::ordered_json& report);

}  // namespace playtest
