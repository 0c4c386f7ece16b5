#pragma once

#include "Dice.h"
#include "support/Player.h"

namespace playtest {

/// Puts on the disk a save that a player might have after this level, with most of what it has
/// unlocked bought and the next goals in reach. The game must not be running.
void writeRandomSave(support::Player& player, int level, Dice& dice);

}  // namespace playtest
