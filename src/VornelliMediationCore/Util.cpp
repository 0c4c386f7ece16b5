/*
 * Fills a bitmap with a single colour, stored as four bytes a pixel in the order of the
 * parameters.
 */
#include "VornelliMediationCore/Util.h"

#include <algorithm>
#include <cmath>

#include "platform/Display.h"

namespace Vornelli::Mediation::Util {

SpriteRef SimpleSprite::Create(int width, int height, float r, float g, float b, float a) {
    const float color[] = {r, g, b, a};
    // A width or height below 1 becomes 1.
    platform::Bitmap bitmap(std::max(width, 1), std::max(height, 1));
    for (std::size_t i = 0; i < bitmap.pixels.size(); ++i) {
        // A part of 0.5 gives 127.5, which rounds to 128; a part of 1.2 is clamped and gives 255.
        bitmap.pixels[i] = std::uint8_t(std::lround(std::clamp(color[i % 4], 0.0F, 1.0F) * 255));
    }
    return std::make_shared<Sprite>("SimpleSprite", std::move(bitmap));
}

}  // namespace Vornelli::Mediation::Util
