#pragma once

#include <nlohmann/json_fwd.hpp>

#include "bot/Style.h"
#include "support/Player.h"

namespace playtest {

/// Lets the bot play from the first start until it has seen everything, or until it reaches
/// `lastLevel` when that is above 0, and adds how far it got and how long that took to `report`.
/// Getting stuck, or a wrong pace over the whole game, is logged as an error.
void playThrough(support::Player& player, const Style& style, nlohmann::ordered_json& report,
                 int lastLevel = 0);

}  // namespace playtest
