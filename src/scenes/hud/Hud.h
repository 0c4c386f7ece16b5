#pragma once

#include "core/Game.h"

namespace poyorin {

/// The canvas "hud" with the menu bar and the coin counter, and the panel switcher's canvas.
void buildHud(Object& scene);

/// Makes the HUD vanish for as long as `screen` is shown.
void hideHudBehind(Object& screen, Object& hud);

}  // namespace poyorin
