#pragma once

#include "core/Game.h"
#include "platform/AdSdk.h"

namespace poyorin {

/// Plays the stand-in's short "video" over everything, as "adCard". It closes by itself at the
/// end; `onClosed` hears false when the player closed it sooner.
void showAdCard(platform::AdFormat format, std::function<void(bool isWatched)> onClosed);

/// The stand-in's banner, "adBanner". It leaves when its ad is destroyed.
Object& showAdBanner(std::shared_ptr<const platform::Ad> ad);

}  // namespace poyorin
