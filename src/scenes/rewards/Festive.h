#pragma once

#include "scenes/kit/Kit.h"

/// Decorations for the screens that reward the player. None of them takes taps.
namespace poyorin::kit {

/// Slowly turning rays, to stand behind something.
Object& sunburst(Object& parent, float diameter);
/// Confetti that falls over the whole screen for as long as it is shown.
void confettiRain(Object& parent);
/// Throws sparkles and confetti out from the middle of `parent`, once.
void burst(Object& parent);
/// Makes an object hop on the spot, every `period` seconds.
void hops(Object& object, float height, float period);
/// A banner named "ribbon"; returns its label.
Text& ribbon(Object& parent, Vec2 position);
/// Hangs flags along the top edge of a window, behind all that is on it.
void bunting(Object& window);

/// The two numbers of "3 / 21".
struct Tally {
    Ref<Text> count;
    Ref<Text> total;
};

/// A pill on a window's top left corner, with an icon of "ui/icon/".
Tally tally(Object& window, const std::string& icon);

}  // namespace poyorin::kit
