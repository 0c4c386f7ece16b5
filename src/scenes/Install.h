#pragma once

#include <string>

namespace poyorin {

/// Gives the running application the game's scenes, its object templates, and the stand-ins for
/// services that the host lacks.
void installGame();

/// The scene that a normal start opens.
std::string firstSceneName();

}  // namespace poyorin
