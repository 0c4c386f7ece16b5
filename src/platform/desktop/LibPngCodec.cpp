#include "platform/desktop/LibPngCodec.h"

#include <png.h>

#include <stdexcept>

#include "platform/desktop/Owned.h"

namespace platform::desktop {
namespace {

using Reading = Owned<png_image, png_image_free>;

/// Reads the header. False for bytes that are no PNG, or claim an absurd size.
bool begin(png_image& image, std::string_view png) {
    // A few bytes of header can ask for gigabytes.
    constexpr png_uint_32 longestSide = 4096;
    image = {.version = PNG_IMAGE_VERSION};
    return png_image_begin_read_from_memory(&image, png.data(), png.size()) != 0 &&
           image.width <= longestSide && image.height <= longestSide;
}

}  // namespace

std::optional<PixelSize> LibPngCodec::measure(std::string_view png) const {
    png_image image{};
    const Reading reading(&image);
    if (!begin(image, png)) return std::nullopt;
    return PixelSize{int(image.width), int(image.height)};
}

std::optional<Bitmap> LibPngCodec::decode(std::string_view png) const {
    png_image image{};
    const Reading reading(&image);
    if (!begin(image, png)) return std::nullopt;

    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(int(image.width), int(image.height));
    if (png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr) == 0) {
        return std::nullopt;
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
