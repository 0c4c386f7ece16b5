#pragma once

// What nearly every file of the game needs of the engine.

#include "engine/Application.h"
#include "engine/scene/Object.h"

namespace engine {
class Animator;
class BoxCollider;
class Button;
class Camera;
class CanvasGroup;
class Graphic;
class Image;
class RigidBody;
class ScrollView;
class SpriteRenderer;
class TapArea;
class Text;
}  // namespace engine

namespace poyorin {
using namespace engine;  // NOLINT(google-build-using-namespace): the game is written in its terms.
}
