#include "platform/desktop/LibPngCodec.h"

#include <fmt/format.h>
#include <png.h>

#include <algorithm>
#include <functional>
#include <new>
#include <stdexcept>

namespace platform::desktop {
namespace {

constexpr std::string_view signature = "\x89PNG\r\n\x1a\n";

std::uint32_t bigEndian(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = value << 8 | std::uint8_t(bytes[at + i]);
    return value;
}

bool isLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

/// What libpng is handed: the chunks that it needs for the colours and the pixels. A lower-case
/// first letter marks a chunk that a decoder may leave out, and of those only the transparency
/// changes a pixel; texts, profiles and the rest are passed over unread.
bool isNeeded(std::string_view type) {
    return (type[0] & 0x20) == 0 || type == "tRNS";
}

/// Hands out the file's chunks that libpng needs, a piece at a time, so that what lies past the
/// pixels that it takes is never looked at.
class ChunkFeed {
public:
    /// `allowed` is what may be handed out in all.
    ChunkFeed(std::string_view png, std::size_t allowed)
        : unread_(png.substr(signature.size())),
          pending_(png.substr(0, signature.size())),
          allowed_(allowed) {}

    /// The next piece, which is never empty. Throws `PictureError` for a file that ends or is
    /// damaged before it, or that holds far more pixel data than its rows take.
    std::string_view next() {
        // Small pieces, as libpng checks the whole of one before it inflates any of it.
        constexpr std::size_t pieceBytes = 64 << 10;
        if (pending_.empty()) takeChunk();
        const std::string_view piece = pending_.substr(0, pieceBytes);
        if (piece.size() > allowed_) {
            throw PictureError("is damaged: its pixel data runs far beyond what its rows take");
        }
        allowed_ -= piece.size();
        pending_.remove_prefix(piece.size());
        return piece;
    }

private:
    void takeChunk() {
        constexpr std::size_t framing = 4 + 4 + 4;  // Its length, its type and its checksum.
        while (true) {
            if (unread_.size() < framing)
                throw PictureError("is damaged: it ends before its pixels");
            const std::uint32_t length = bigEndian(unread_, 0);
            if (length > 0x7fff'ffff || length > unread_.size() - framing) {
                throw PictureError("is damaged: a chunk runs past the end of the file");
            }
            if (++chunks_ > LibPngCodec::maxChunks) {
                throw PictureError(
                    fmt::format("is damaged: it has more than {} chunks", LibPngCodec::maxChunks));
            }
            const std::string_view chunk = unread_.substr(0, framing + length);
            const std::string_view type = chunk.substr(4, 4);
            if (!std::all_of(type.begin(), type.end(), isLetter)) {
                throw PictureError("is damaged: a chunk has no type");
            }
            if (type == "IEND")
                throw PictureError("is damaged: its pixel data ends before its rows");
            unread_.remove_prefix(chunk.size());
            if (isNeeded(type)) {
                pending_ = chunk;
                return;
            }
        }
    }

    std::string_view unread_;
    std::string_view pending_;  ///< What is left to hand out of the chunk that libpng is reading.
    std::size_t allowed_;
    int chunks_ = 0;
};

/// One decoding: libpng's structures, what they report, and where the rows go.
struct Reading {
    Bitmap& bitmap;
    const std::stop_token& stop;
    const std::function<void()>& rowRead;
    std::string fault;
    int lastPass = 0;
    bool isStopped = false;
    bool isDone = false;
    png_structp png = nullptr;
    png_infop info = nullptr;

    Reading(Bitmap& into, const std::stop_token& stopToken, const std::function<void()>& afterRow)
        : bitmap(into), stop(stopToken), rowRead(afterRow) {
        png = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, onFault, onWarning);
        if (png != nullptr) info = png_create_info_struct(png);
        if (info == nullptr) {
            png_destroy_read_struct(&png, nullptr, nullptr);
            throw std::bad_alloc();
        }
        png_set_progressive_read_fn(png, this, onHeader, onRow, nullptr);
        png_set_user_limits(png, PngCodec::longestSide, PngCodec::longestSide);
    }
    ~Reading() { png_destroy_read_struct(&png, &info, nullptr); }
    Reading(const Reading&) = delete;
    Reading& operator=(const Reading&) = delete;

    static Reading& of(png_structp png) {
        return *static_cast<Reading*>(png_get_progressive_ptr(png));
    }

    /// Sets the conversions to 8-bit RGBA. The colours are taken as they are, whatever the file
    /// says of its gamma.
    static void onHeader(png_structp png, png_infop info) {
        Reading& reading = of(png);
        // Palettes, grey of fewer bits and the transparency become 8-bit samples and alpha.
        png_set_expand(png);
        png_set_scale_16(png);
        png_set_gray_to_rgb(png);
        png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
        reading.lastPass = png_set_interlace_handling(png) - 1;
        png_read_update_info(png, info);
        if (png_get_image_width(png, info) != png_uint_32(reading.bitmap.width) ||
            png_get_image_height(png, info) != png_uint_32(reading.bitmap.height) ||
            png_get_rowbytes(png, info) != std::size_t(reading.bitmap.width) * 4) {
            png_error(png, "it cannot be read as 8-bit RGBA");
        }
    }

    /// Each pass goes over every row, also those where it has no pixels.
    static void onRow(png_structp png, png_bytep row, png_uint_32 number, int pass) {
        Reading& reading = of(png);
        if (number >= png_uint_32(reading.bitmap.height)) return;
        png_progressive_combine_row(png, reading.bitmap.at(0, int(number)), row);
        if (reading.rowRead) reading.rowRead();
        // Either ends the decoding at once, so that what follows is neither inflated nor looked
        // at. (Pausing libpng in the middle of the pixel data leaves it in a loop.)
        reading.isDone =
            pass == reading.lastPass && number + 1 == png_uint_32(reading.bitmap.height);
        reading.isStopped = !reading.isDone && reading.stop.stop_requested();
        if (reading.isDone || reading.isStopped) png_longjmp(png, 1);
    }

    static void onFault(png_structp png, png_const_charp message) {
        static_cast<Reading*>(png_get_error_ptr(png))->fault = message;
        png_longjmp(png, 1);
    }
    static void onWarning(png_structp, png_const_charp) {}
};

/// Hands libpng a piece of the file, or gives false when the decoding has ended: on a fault, a stop
/// or the last row. libpng leaves by longjmp then, so nothing in here may need a destructor.
bool push(png_structp png, png_infop info, std::string_view piece) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_process_data(png, info, reinterpret_cast<png_bytep>(const_cast<char*>(piece.data())),
                     piece.size());
    return true;
}

/// What the pixel data inflates to by the header, each row led by its filter byte, or about that
/// for a header that libpng is going to refuse.
std::size_t inflatedBytes(std::string_view png, PixelSize size) {
    constexpr int samples[] = {1, 4, 3, 1, 2, 4, 4};
    const int depth = png.size() > 24 ? std::min<int>(std::uint8_t(png[24]), 16) : 8;
    const int colourType = png.size() > 25 ? std::min<int>(std::uint8_t(png[25]), 6) : 6;
    const std::size_t rowBytes = (std::size_t(size.width) * samples[colourType] * depth + 7) / 8;
    return std::size_t(size.height) * (rowBytes + 1);
}

}  // namespace

std::optional<PixelSize> LibPngCodec::measure(std::string_view png) const {
    // The signature, then the header's length, its name and the two sides.
    constexpr std::size_t headerEnd = 8 + 4 + 4 + 8;
    if (!png.starts_with(signature) || png.size() < headerEnd || png.substr(12, 4) != "IHDR") {
        return std::nullopt;
    }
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

    // An honest encoder's stream is hardly larger than what it inflates to; twice that is plenty,
    // and the rest goes to the header, the palette and the transparency.
    constexpr std::size_t otherChunks = 1 << 20;
    ChunkFeed feed(png, otherChunks + 2 * inflatedBytes(png, *size));
    Bitmap bitmap(size->width, size->height);
    const std::function<void()> onRow = [this] { rowRead(); };
    Reading reading(bitmap, stop, onRow);
    while (push(reading.png, reading.info, feed.next())) {
    }
    if (reading.isStopped) throw DecodingStopped();
    if (!reading.isDone) throw PictureError(fmt::format("is damaged: {}", reading.fault));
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
