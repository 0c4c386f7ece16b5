#pragma once

#include "platform/Display.h"

namespace platform::desktop {

/// Decodes with libpng's row by row reader, handed only the chunks that the pixels need and only
/// as much of the pixel data as the rows take.
class LibPngCodec : public PngCodec {
public:
    /// Chunks read before the last row, of any kind, beyond which a picture is refused.
    static constexpr int maxChunks = 1 << 16;

    std::optional<PixelSize> measure(std::string_view png) const override;
    Bitmap decode(std::string_view png, const std::stop_token& stop = {}) const override;
    std::string encode(const Bitmap& bitmap) const override;

protected:
    /// Called on the decoding thread after each row that libpng has read, of each pass when the
    /// picture is interlaced, so that a test can act in the middle of a decoding.
    virtual void rowRead() const {}
};

}  // namespace platform::desktop
