/*
 * Turns PNG data into RGBA bitmaps and back through SDL_image, working in memory throughout.
 * decode returns nothing for data it cannot read, while encode throws. Both wrap their buffers in
 * SDL streams that borrow the memory, so a buffer must outlive its stream.
 */
#include "platform/desktop/SdlPngCodec.h"

#include <SDL_image.h>

#include <cstring>
#include <stdexcept>

#include "platform/desktop/Owned.h"

namespace platform::desktop {
namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
using Stream = Owned<SDL_RWops, SDL_RWclose>;

/// A few bytes of header can ask the decoder for gigabytes.
bool claimsSaneSize(std::string_view png) {
    // Width and height follow each other at byte 16 in big-endian order, so 24 bytes are needed; a
    // side of 4096 passes and 4097 does not.
    constexpr std::size_t sizeOffset = 16;
    constexpr Uint32 longestSide = 4096;
    Uint32 sides[2];
    if (png.size() < sizeOffset + sizeof sides) return false;
    std::memcpy(sides, png.data() + sizeOffset, sizeof sides);
    return SDL_SwapBE32(sides[0]) <= longestSide && SDL_SwapBE32(sides[1]) <= longestSide;
}

}  // namespace

SdlPngCodec::SdlPngCodec() {
    // Done here because the first decode would do it too, on whichever thread.
    IMG_Init(IMG_INIT_PNG);
}

std::optional<Bitmap> SdlPngCodec::decode(std::string_view png) const {
    if (!claimsSaneSize(png)) return std::nullopt;
    const Stream stream(SDL_RWFromConstMem(png.data(), int(png.size())));
    Surface image(IMG_LoadPNG_RW(stream.get()));
    if (image && image->format->format != SDL_PIXELFORMAT_RGBA32) {
        image.reset(SDL_ConvertSurfaceFormat(image.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!image) return std::nullopt;

    Bitmap bitmap(image->w, image->h);
    // Copies row by row, as SDL may pad a surface's rows while the bitmap has no padding.
    SDL_ConvertPixels(image->w, image->h, SDL_PIXELFORMAT_RGBA32, image->pixels, image->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.width * 4);
    return bitmap;
}

std::string SdlPngCodec::encode(const Bitmap& bitmap) const {
    const Surface image(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(bitmap.pixels.data()), bitmap.width, bitmap.height, 32,
        bitmap.width * 4, SDL_PIXELFORMAT_RGBA32));
    // Room for a picture that does not compress at all.
    std::string png(bitmap.pixels.size() * 2 + 4096, '\0');
    const Stream stream(SDL_RWFromMem(png.data(), int(png.size())));
    // The 0 leaves the stream open, as its position is read below to find the length of the PNG.
    if (!image || IMG_SavePNG_RW(image.get(), stream.get(), 0) != 0) {
        throw std::runtime_error(std::string("cannot encode a PNG: ") + SDL_GetError());
    }
    png.resize(std::size_t(SDL_RWtell(stream.get())));
    return png;
}

}  // namespace platform::desktop
