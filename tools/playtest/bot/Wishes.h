#pragma once

#include <optional>

#include "bot/Style.h"
#include "ui/store/Ware.h"

// What a player would do next. These read the running game and change nothing.

namespace playtest {

/// What is on sale and not bought yet, cheapest first.
std::vector<poyorin::Ware> waresOnSale();
/// The one to save up for.
std::optional<poyorin::Ware> nextPurchase(const Style& style);

/// The spot on which a toy would do more good than what stands there now.
std::optional<int> spotFor(int toy);
/// A toy that is put away although there is such a spot.
std::optional<poyorin::Ware> toyToPlace();

std::optional<int> unreadStory();
int storiesRead();
bool isGoalOpen(poyorin::levelDataGoal goal);
/// It is all that the level still asks for.
bool isLastOpenGoal(poyorin::levelDataGoal goal);

/// The button of the flyer panel to press, if a flyer is wanted and can start.
std::optional<std::string> flyerToStart(const Style& style);

}  // namespace playtest
