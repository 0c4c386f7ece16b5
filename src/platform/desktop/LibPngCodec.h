#pragma once

#include "platform/Display.h"

namespace platform::desktop {

class LibPngCodec : public PngCodec {
public:
    std::optional<PixelSize> measure(std::string_view png) const override;
    Bitmap decode(std::string_view png, const std::stop_token& stop = {}) const override;
    std::string encode(const Bitmap& bitmap) const override;
};

}  // namespace platform::desktop
