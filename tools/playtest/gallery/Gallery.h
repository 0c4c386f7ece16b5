#pragma once

#include <span>

#include "support/Player.h"

/// Tours that lead a player past every screen, panel, pop-up and dialog of the game.
namespace gallery {

using support::Player;

/// Called with the name of each sight while it is on the screen.
using Look = std::function<void(const std::string& sight)>;

class Guide;

struct Tour {
    std::string_view name;
    void (*lead)(Guide&);
};

std::span<const Tour> tours();
std::vector<std::string> tourNames();

/// Starts the game on empty folders, follows the tour and ends the game. Throws when a sight is not
/// where it should be.
void take(const Tour& tour, Player& player, const Look& look);

/// Writes TOUR-NUMBER-SIGHT.png for every sight of the tours named, or of all when none is.
/// Returns how many pictures that makes.
int takePictures(Player& player, const std::string& folder, const std::vector<std::string>& names);

}  // namespace gallery
