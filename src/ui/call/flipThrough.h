#pragma once

#include "core/Game.h"
#include "engine/widgets/Image.h"

namespace poyorin {

/// Shows the frames in turn, the first at once, until it is stopped.
inline Routine flipThrough(Ref<Image> image, std::vector<SpriteRef> frames, double frameTime) {
    for (std::size_t shown = 0; !frames.empty(); ++shown) {
        image->sprite = frames[shown % frames.size()];
        co_await seconds(frameTime);
    }
}

}  // namespace poyorin
