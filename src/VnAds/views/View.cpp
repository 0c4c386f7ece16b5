/*
 * Steps an image through a poster's frames in a coroutine that works on its own copies of both
 * arguments.
 */
#include "VnAds/views/View.h"

namespace Vornelli::Ads {

Routine playPoster(Ref<Image> image, vnAdsInterContent poster) {
    const std::vector<SpriteRef>& frames = poster.sprites;
    image->sprite = frames.empty() ? nullptr : frames.front();
    if (frames.size() < 2 || poster.animSpeed <= 0) co_return;

    // With three frames and looping, `shown` 3 wraps to frame 0; without looping the last frame
    // stays.
    for (std::size_t shown = 1; poster.animLoop || shown < frames.size(); ++shown) {
        co_await seconds(poster.animSpeed);
        image->sprite = frames[shown % frames.size()];
    }
}

}  // namespace Vornelli::Ads
