#pragma once

#include <vector>

#include "engine/graphics/Sprite.h"

namespace vornelli::inDirectoryCreateScriptable {

/// The sprites of one folder, in name order: all the frames of a character.
struct sprite_inDirectoryCreateScriptable {
    std::vector<engine::SpriteRef> sprites;
};

}  // namespace vornelli::inDirectoryCreateScriptable
