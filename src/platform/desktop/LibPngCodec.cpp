#include "platform/desktop/LibPngCodec.h"

#include <fmt/format.h>
#include <png.h>

#include <stdexcept>

#include "platform/desktop/Owned.h"

namespace platform::desktop {
namespace {

using Reading = Owned<png_image, png_image_free>;

bool isPng(std::string_view bytes) {
    constexpr std::string_view signature = "\x89PNG\r\n\x1a\n";
    return bytes.starts_with(signature);
}

std::uint32_t bigEndian(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = value << 8 | std::uint8_t(bytes[at + i]);
    return value;
}

}  // namespace

std::optional<PixelSize> LibPngCodec::measure(std::string_view png) const {
    // The signature, then the header's length, its name and the two sides.
    constexpr std::size_t headerEnd = 8 + 4 + 4 + 8;
    if (!isPng(png) || png.size() < headerEnd || png.substr(12, 4) != "IHDR") return std::nullopt;
    const std::uint32_t width = bigEndian(png, 16);
    const std::uint32_t height = bigEndian(png, 20);
    // Zero, or beyond what an int holds, is no PNG's.
    constexpr std::uint32_t largest = 0x7fff'ffff;
    if (width == 0 || height == 0 || width > largest || height > largest) return std::nullopt;
    return PixelSize{int(width), int(height)};
}

Bitmap LibPngCodec::decode(std::string_view png, const std::stop_token& stop) const {
    const auto size = measure(png);
    if (!size) throw PictureError("is no PNG");
    if (size->width > longestSide || size->height > longestSide) {
        throw PictureError(fmt::format("is {}×{} pixels, more than {} a side", size->width,
                                       size->height, longestSide));
    }
    if (stop.stop_requested()) throw DecodingStopped();
    png_image image{.version = PNG_IMAGE_VERSION};
    const Reading reading(&image);
    if (png_image_begin_read_from_memory(&image, png.data(), png.size()) == 0) {
        throw PictureError(fmt::format("is damaged: {}", image.message));
    }
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(int(image.width), int(image.height));
    if (png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr) == 0) {
        throw PictureError(fmt::format("is damaged: {}", image.message));
    }
    return bitmap;
}

std::string LibPngCodec::encode(const Bitmap& bitmap) const {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = png_uint_32(bitmap.width),
                    .height = png_uint_32(bitmap.height),
                    .format = PNG_FORMAT_RGBA};
    std::string png(PNG_IMAGE_PNG_SIZE_MAX(image), '\0');
    png_alloc_size_t size = png.size();
    if (png_image_write_to_memory(&image, png.data(), &size, 0, bitmap.pixels.data(), 0, nullptr) ==
        0) {
        throw std::runtime_error(std::string("cannot encode a PNG: ") + image.message);
    }
    png.resize(size);
    return png;
}

}  // namespace platform::desktop
