#pragma once

#include "VornelliMediationCore/Mediation.h"
#include "engine/graphics/Sprite.h"

namespace Vornelli::Mediation::Util {

namespace NullExtensions {

inline bool IsNullOrDestroyed(const Ref<Object>& object) {
    return !object || object->isDestroyed();
}

}  // namespace NullExtensions

namespace SimpleSprite {

/// A rectangle of one colour, whose parts run from 0 to 1.
SpriteRef Create(int width, int height, float r, float g, float b, float a);

}  // namespace SimpleSprite
}  // namespace Vornelli::Mediation::Util
