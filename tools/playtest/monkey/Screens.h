#pragma once

#include <span>

#include "Dice.h"
#include "support/Player.h"

// What is on the screen, and whether a player gets from there back to a field that works.

namespace playtest {

/// Something that a tap at `point` would reach.
struct Target {
    std::string path;
    engine::Vec2 point;
};

/// A random one of the things that take taps now: any, or one with a name among `names`.
std::optional<Target> findTarget(Dice& dice, std::span<const std::string_view> names = {});

/// Closes screen after screen by taps alone, as a phone may have no back key, and then tries the
/// field and one of the HUD's buttons. Throws `std::runtime_error` with what is wrong.
void checkWayBackToField(support::Player& player, Dice& dice);

}  // namespace playtest
