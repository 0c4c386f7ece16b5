#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// PNGs made by hand, down to their chunks and their zlib streams, such as pictures whose files
/// hold far more than their header says.
namespace devserver {

/// A chunk of that type, with its length and checksum.
std::string pngChunk(std::string_view type, std::string_view data);

/// A zlib stream that inflates to `start`, then `zeros` zero bytes. It takes time and memory in
/// proportion to what it packs to, about a thousandth of the zeros. With `wrongChecksum` its
/// Adler-32 is off by one, which a decoder that reads the stream to its end finds.
std::string zlibStream(std::string_view start, std::uint64_t zeros = 0, bool wrongChecksum = false);

/// What the pixel data of a picture inflates to, unfiltered: each row led by filter byte 0, pass
/// after pass when interlaced. `pixel` gives the `bitsPerPixel` bits of a pixel, the first in the
/// highest bits; pixels of fewer than 8 bits are packed into bytes from the left.
std::string pixelRows(int width, int height, int bitsPerPixel, bool interlaced,
                      const std::function<std::uint64_t(int x, int y)>& pixel);

/// A PNG file put together from its parts.
struct HandMadePng {
    int width = 16;
    int height = 16;
    int bitDepth = 8;
    int colourType = 6;  ///< 0 grey, 2 RGB, 3 palette, 4 grey with alpha, 6 RGBA.
    bool interlaced = false;
    /// What the pixel data inflates to, as `pixelRows` makes it.
    std::string rows;
    /// Zeros that the pixel data inflates to past its last row.
    std::uint64_t zerosPastLastRow = 0;
    bool wrongChecksum = false;
    /// The most that one chunk of pixel data holds.
    std::size_t dataChunkBytes = 1 << 20;
    /// Whole chunks between the header and the pixel data, such as a palette or texts.
    std::string chunksBeforePixels;
    /// Whole chunks after the pixel data; the end chunk when left out.
    std::optional<std::string> chunksAfterPixels;
};
std::string pngFile(const HandMadePng& png);

/// The pictures that `devserver --hostile-pictures` serves. Each has a header of 16 × 16 pixels.
enum class HostilePicture {
    pixelData4GB,   ///< 4 GB of pixel data in 3.9 MB: zeros past the last row.
    texts400,       ///< A true picture behind 400 compressed texts of 8 MB of zeros each, 3 MB.
    pixelData31GB,  ///< 31 GB of pixel data in 30 MB, which just fits a bundle.
};
std::string hostilePicture(HostilePicture kind);

}  // namespace devserver
