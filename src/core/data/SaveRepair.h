#pragma once

#include "core/save/saveData.h"

// What a record needs between the disk and the game.

namespace poyorin {

class dataManager;

/// Gives a record that was never set up what a new player has. False for any other record.
bool applyFirstRunDefaults(saveData& save);

/// Takes the ids, spots, rows and sizes that the game does not have out of `data.saveObj`, and logs
/// them. True when there were any.
bool dropUnknownContent(dataManager& data);

/// Puts back what the game counts on and an old or mended record may lack.
void restoreEssentials(saveData& save);

/// Deals the comics out anew unless each character has one of its own. True when it did.
bool repairMangaIndex(saveData& save);

/// A toy that counts as placed but stands on no spot goes back to the shelf.
void shelveUnplacedToys(saveData& save);

}  // namespace poyorin
