#pragma once

// What every file of the localisation library needs of the engine.

#include "engine/Application.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class Dropdown;
class Image;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace Vornelli::lang {
using namespace engine;  // NOLINT(google-build-using-namespace): it is written in its terms.
}
