#pragma once

#include "core/Game.h"

namespace poyorin {

/// The mediation library's templates, and the ad SDK's stand-in.
void installMediation();

/// What stops the game behind an ad, and the second network's icon ads.
void buildAdsManager(Object& scene);

}  // namespace poyorin
