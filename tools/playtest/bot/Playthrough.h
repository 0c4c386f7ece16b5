#pragma once

#include <nlohmann/json_fwd.hpp>

#include "bot/Style.h"
#include "support/Player.h"

namespace playtest {

/// Lets the bot play from the first start until it has seen everything, and adds how far it got
/// and how long that took to `report`. Getting stuck, or a wrong pace, is logged as an error.
void playThrough(support::Player& player, const Style& style, nlohmann::ordered_json& report);

}  // namespace playtest
