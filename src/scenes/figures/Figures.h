#pragma once

#include "core/Game.h"

namespace poyorin {

/// The templates of the present and of the promotion walker.
void installFigures();

/// The mascot, the sleeping rice cake, and the places that presents and the walker come to.
void buildFigures(Object& scene);

}  // namespace poyorin
