#pragma once

#include "core/Game.h"

namespace poyorin {

/// A developer's scene that checks the pictures of the stories.
void buildImageLinkTestScene(Object& scene);

}  // namespace poyorin
