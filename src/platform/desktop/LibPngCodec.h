#pragma once

#include "platform/Display.h"

namespace platform::desktop {

class LibPngCodec : public PngCodec {
public:
    std::optional<Bitmap> decode(std::string_view png) const override;
    std::optional<PixelSize> measure(std::string_view png) const override;
    std::string encode(const Bitmap& bitmap) const override;
};

}  // namespace platform::desktop
