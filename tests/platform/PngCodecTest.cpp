/*
 * Checks LibPngCodec against PNG files built by hand, from plain pictures in many pixel formats to
 * damaged and overblown ones. Each format holds two functions of a pixel's position: what the file
 * stores and what decoding has to give. handMade builds a file from the first and expected a
 * bitmap from the second, so no reference pictures are needed. Later tests alter such a file to
 * see where decoding stops, what it passes over and which message it fails with.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <latch>
#include <thread>

#include "devserver/HostilePictures.h"
#include "platform/desktop/LibPngCodec.h"

namespace {

using devserver::HandMadePng;
using devserver::pixelRows;
using devserver::pngChunk;
using devserver::pngFile;
using platform::Bitmap;
using platform::DecodingStopped;
using platform::PictureError;
using platform::desktop::LibPngCodec;
using testing::ElementsAre;
using Rgba = std::array<std::uint8_t, 4>;

/// A pixel format of PNG, with what its pixels are in the file and once decoded.
struct Format {
    const char* name;
    int bitDepth;
    int colourType;
    std::string chunks;  ///< The palette and the transparency.
    // The whole pixel as one number, its first channel in the highest bits.
    std::function<std::uint64_t(int x, int y)> stored;
    std::function<Rgba(int x, int y)> decoded;
};

// Wraps at 256, so x = 8, y = 0 gives 296 - 256 = 40. The factors differ so that swapped axes
// show: (1, 0) gives 37 and (0, 1) gives 11.
std::uint8_t shade(int x, int y) {
    return std::uint8_t(x * 37 + y * 11);
}

// 16-bit samples are multiples of 257, which come to 8 bits exactly.
const std::vector<Format> formats{
    {"grey of 1 bit", 1, 0, "", [](int x, int y) { return (x + y) & 1; },
     [](int x, int y) -> Rgba {
         // A single bit spreads over the full range: 0 stays 0 and 1 becomes 255.
         const std::uint8_t grey = (x + y) & 1 ? 255 : 0;
         return {grey, grey, grey, 255};
     }},
    {"grey of 8 bits, one of them transparent", 8, 0, pngChunk("tRNS", std::string("\0\x25", 2)),
     [](int x, int y) { return shade(x, y); },
     [](int x, int y) -> Rgba {
         // The transparent grey 0x25 is 37, the shade of pixel (1, 0). Other greys stay opaque.
         const std::uint8_t grey = shade(x, y);
         return {grey, grey, grey, std::uint8_t(grey == 0x25 ? 0 : 255)};
     }},
    {"grey of 16 bits", 16, 0, "", [](int x, int y) { return shade(x, y) * 257u; },
     [](int x, int y) -> Rgba {
         return {shade(x, y), shade(x, y), shade(x, y), 255};
     }},
    {"grey with alpha", 8, 4, "", [](int x, int y) { return shade(x, y) << 8 | shade(y, x); },
     [](int x, int y) -> Rgba {
         return {shade(x, y), shade(x, y), shade(x, y), shade(y, x)};
     }},
    {"RGB of 16 bits, one colour transparent", 16, 2,
     pngChunk("tRNS", std::string("\0\0\0\0\x25\x25", 6)),
     [](int x, int y) { return std::uint64_t(shade(x, y) * 257u) << 32 | shade(x, 0) * 257u; },
     [](int x, int y) -> Rgba {
         // Transparency takes a match in all three channels. Green is 0 throughout, for red is
         // stored 32 bits up and blue in the lowest 16.
         const bool isKey = shade(x, y) == 0 && shade(x, 0) == 0x25;
         return {shade(x, y), 0, shade(x, 0), std::uint8_t(isKey ? 0 : 255)};
     }},
    {"palette of 2 bits, partly transparent", 2, 3,
     pngChunk("PLTE", std::string("\xff\0\0\0\xff\0\0\0\xff\x10\x20\x30", 12)) +
         pngChunk("tRNS", std::string("\x80\0", 2)),
     [](int x, int y) { return (x + 2 * y) % 4; },
     [](int x, int y) -> Rgba {
         // The transparency chunk covers the first two colours; those past its end are opaque.
         constexpr Rgba palette[] = {
             {255, 0, 0, 0x80}, {0, 255, 0, 0}, {0, 0, 255, 255}, {0x10, 0x20, 0x30, 255}};
         return palette[(x + 2 * y) % 4];
     }},
    {"RGBA of 8 bits", 8, 6, "",
     [](int x, int y) { return std::uint32_t(shade(x, y)) << 24 | shade(y, x) << 16 | x << 8 | y; },
     [](int x, int y) -> Rgba {
         return {shade(x, y), shade(y, x), std::uint8_t(x), std::uint8_t(y)};
     }},
    {"RGBA of 16 bits", 16, 6, "",
     [](int x, int y) {
         return std::uint64_t(shade(x, y) * 257u) << 48 | std::uint64_t(shade(y, x) * 257u) << 32 |
                257u * 255u << 16 | 257u * 7u;
     },
     [](int x, int y) -> Rgba {
         // The last two samples are 257 times 255 and 257 times 7, which come to 255 and 7.
         return {shade(x, y), shade(y, x), 255, 7};
     }},
};

int samples(int colourType) {
    // Indexed by PNG's colour type: 0 is grey, 2 RGB, 3 palette, 4 grey with alpha and 6 RGBA.
    // Types 1 and 5 do not exist and hold 0.
    return std::array{1, 0, 3, 1, 2, 0, 4}[colourType];
}

HandMadePng handMade(const Format& format, int width, int height, bool interlaced) {
    // Bits of a whole pixel, such as 16 × 3 = 48 for RGB of 16 bits.
    const int bits = format.bitDepth * samples(format.colourType);
    return {.width = width,
            .height = height,
            .bitDepth = format.bitDepth,
            .colourType = format.colourType,
            .interlaced = interlaced,
            .rows = pixelRows(width, height, bits, interlaced, format.stored),
            .chunksBeforePixels = format.chunks};
}

Bitmap expected(const Format& format, int width, int height) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Rgba pixel = format.decoded(x, y);
            std::copy(pixel.begin(), pixel.end(), bitmap.at(x, y));
        }
    }
    return bitmap;
}

/// 16 × 16 pixels of RGBA, unlike each other.
const Format& rgba = formats[6];

std::string messageOf(const std::string& png) {
    try {
        LibPngCodec().decode(png);
    } catch (const PictureError& error) {
        // The message is handed back for comparison; a picture that decodes by mistake gives a
        // text that matches no expected message.
        return error.what();
    }
    return "was decoded";
}

struct Size {
    int width;
    int height;
};
// One pixel; too narrow and too low for some passes; and more than a block of them.
constexpr Size sizes[] = {{1, 1}, {5, 3}, {2, 9}, {17, 11}};

TEST(PngCodec, DecodesEveryPixelFormatToRgbaWithStraightAlpha) {
    for (const Format& format : formats) {
        for (const Size size : sizes) {
            for (const bool interlaced : {false, true}) {
                SCOPED_TRACE(testing::Message()
                             << format.name << ", " << size.width << "×" << size.height
                             << (interlaced ? ", interlaced" : ""));
                // The interlacing goes into both the header and the order of the rows, and the
                // decoded pixels have to be the same either way.
                const auto png = pngFile(handMade(format, size.width, size.height, interlaced));
                EXPECT_EQ(LibPngCodec().decode(png).pixels,
                          expected(format, size.width, size.height).pixels);
            }
        }
    }
}

TEST(PngCodec, DecodesWhatItEncodes) {
    const Bitmap bitmap = expected(rgba, 300, 7);
    const LibPngCodec codec;
    EXPECT_EQ(codec.decode(codec.encode(bitmap)).pixels, bitmap.pixels);
}

// Past the last row the pixel data is never read: not the zeros, which would take seconds to
// inflate, nor the faults that lie behind them.
TEST(PngCodec, ReadsNoPixelDataPastTheLastRow) {
    for (const Size size : sizes) {
        for (const bool interlaced : {false, true}) {
            HandMadePng png = handMade(rgba, size.width, size.height, interlaced);
            // Zeros pack so tightly that the file stays small while its pixel data inflates to 4
            // GB.
            png.zerosPastLastRow = 4'000'000'000;
            // Small chunks spread the data over many of them, so that a fault can lie in chunks
            // well behind the last row.
            png.dataChunkBytes = 4096;
            HandMadePng wrongChecksum = png;
            wrongChecksum.wrongChecksum = true;
            HandMadePng unfinished = png;
            // Nine bytes keep the length, the type and the one byte of data; the four bytes of the
            // checksum are missing.
            unfinished.chunksAfterPixels = pngChunk("IDAT", "x").substr(0, 9);
            const struct {
                const char* name;
                std::string file;
            } cases[] = {
                {"the file cut in the middle", pngFile(png).substr(0, 2'000'000)},
                {"a wrong checksum", pngFile(wrongChecksum)},
                {"a chunk that runs past the file", pngFile(unfinished)},
            };
            for (const auto& [name, file] : cases) {
                SCOPED_TRACE(testing::Message() << size.width << "×" << size.height
                                                << (interlaced ? ", interlaced, " : ", ") << name);
                EXPECT_EQ(LibPngCodec().decode(file).pixels,
                          expected(rgba, size.width, size.height).pixels);
            }
        }
    }
}

TEST(PngCodec, PassesOverTextsAndTheOtherChunksThatNoPixelNeeds) {
    const Bitmap picture = expected(rgba, 16, 16);
    HandMadePng png = handMade(rgba, 16, 16, false);
    // Linear colours, 20 MB of text and a text compressed in no known way.
    png.chunksBeforePixels =
        pngChunk("gAMA", std::string("\0\x01\x86\xa0", 4)) +
        pngChunk("tEXt", std::string("Comment\0", 8) + std::string(20 << 20, 'x')) +
        pngChunk("iTXt", std::string("Broken\0\1\7\0\0", 11) + "text");
    // Texts may follow the pixels too, and this one holds no valid compressed stream.
    png.chunksAfterPixels = pngChunk("zTXt", std::string("Late\0\0", 6) + "no stream");
    EXPECT_EQ(LibPngCodec().decode(pngFile(png)).pixels, picture.pixels);

    // The server's picture: red across, green down.
    const auto texts = devserver::hostilePicture(devserver::HostilePicture::texts400);
    const Bitmap decoded = LibPngCodec().decode(texts);
    ASSERT_EQ(decoded.width, 16);
    ASSERT_EQ(decoded.height, 16);
    // The four bytes at column 15 of the top row: red has risen to 240, while green is still 0 in
    // row 0.
    EXPECT_THAT(std::vector(decoded.at(15, 0), decoded.at(15, 0) + 4),
                ElementsAre(240, 0, 128, 255));
    EXPECT_THAT(std::vector(decoded.at(0, 15), decoded.at(0, 15) + 4),
                ElementsAre(0, 240, 128, 255));
}

TEST(PngCodec, RefusesAPictureThatItCannotDecodeWithinItsSize) {
    // The intact file from which several of the damaged ones below are cut or altered.
    const std::string sound = pngFile(handMade(rgba, 16, 16, false));
    const auto withBeforePixels = [](std::string chunks) {
        HandMadePng png = handMade(rgba, 16, 16, false);
        png.chunksBeforePixels = std::move(chunks);
        return pngFile(png);
    };
    std::string emptyChunks;
    // Runs up to and including the limit, so these chunks alone are one too many.
    for (int chunk = 0; chunk <= LibPngCodec::maxChunks; ++chunk)
        emptyChunks += pngChunk("tIME", "");
    // Empty blocks inflate to nothing, however many there are.
    std::string emptyBlocks = "\x78\x01";
    // A stored block of length 0: the header byte, the length and its complement. 400,000 of them
    // add 2 MB to the file and not a byte to the rows.
    for (int block = 0; block < 400'000; ++block) emptyBlocks.append("\0\0\0\xff\xff", 5);
    const std::string rows = handMade(rgba, 16, 16, false).rows;
    // The cut goes 4 bytes before "IDAT", where that chunk's length begins. The real stream loses
    // its two header bytes, since the empty blocks already start with them; together they form one
    // valid stream whose rows come very late.
    const std::string stalled =
        sound.substr(0, sound.find("IDAT") - 4) +
        pngChunk("IDAT", emptyBlocks + devserver::zlibStream(rows).substr(2)) +
        pngChunk("IEND", "");

    // Only the header claims the larger size; the rows are still those of 16 × 16 pixels, so the
    // size has to be refused first.
    HandMadePng tooWide = handMade(rgba, 16, 16, false);
    tooWide.width = 5000;
    tooWide.height = 300;
    HandMadePng fewRows = handMade(rgba, 16, 16, false);
    // One row more than the pixel data holds.
    fewRows.height = 17;

    // The signature takes 8 bytes, the header's length and type 8 more and its data 13, so byte 29
    // is the first of the header's checksum. The chunk that claims 4 GB has its length field
    // overwritten with 0xfffffff0.
    const struct {
        const char* name;
        std::string file;
        const char* message;
    } cases[] = {
        {"no PNG", "GIF89a", "is no PNG"},
        {"too wide", pngFile(tooWide), "is 5000×300 pixels, more than 4096 a side"},
        {"cut short in its pixels", sound.substr(0, sound.size() - 40),
         "is damaged: a chunk runs past the end of the file"},
        {"a chunk that claims 4 GB",
         withBeforePixels(pngChunk("tEXt", "a").replace(0, 4, "\xff\xff\xff\xf0")),
         "is damaged: a chunk runs past the end of the file"},
        {"too many chunks", withBeforePixels(emptyChunks),
         "is damaged: it has more than 65536 chunks"},
        {"a chunk without a type", withBeforePixels(pngChunk("t3XT", "")),
         "is damaged: a chunk has no type"},
        {"a row too few", pngFile(fewRows), "is damaged: its pixel data ends before its rows"},
        {"pixel data that stalls", stalled,
         "is damaged: its pixel data runs far beyond what its rows take"},
        {"a wrong checksum on its header", std::string(sound).replace(29, 1, "\x55"),
         "is damaged: IHDR: CRC error"},
    };
    for (const auto& [name, file, message] : cases) {
        // Compares the whole message, so a picture refused for another reason fails the test.
        EXPECT_EQ(messageOf(file), message) << name;
    }
}

/// Has the decoding halt in the middle, at a row, until the test lets it go on.
class HaltingCodec : public LibPngCodec {
public:
    // At 0 the decoding never halts, for the count is already 1 at the first row.
    int haltAt = 0;
    // Mutable, like the latches, because rowRead is const. It is a plain number: the test reads it
    // after the join.
    mutable int rowsRead = 0;
    mutable std::latch halted{1};
    mutable std::latch resumed{1};

protected:
    void rowRead() const override {
        // Halts at that one row; the rows after it pass without waiting.
        if (++rowsRead != haltAt) return;
        // First tells the test that the row is reached, then blocks until the test has asked for
        // the stop.
        halted.count_down();
        resumed.wait();
    }
};

TEST(PngCodec, EndsADecodingWithinARowOfItsStop) {
    for (const bool interlaced : {false, true}) {
        SCOPED_TRACE(interlaced ? "interlaced" : "not interlaced");
        // 512 rows leave plenty to decode after row 100, so a decoding that ignored the stop would
        // run well past it.
        const std::string png = pngFile(handMade(rgba, 64, 512, interlaced));
        HaltingCodec codec;
        codec.haltAt = 100;
        std::stop_source stop;
        bool isStopped = false;
        std::jthread decoding([&] {
            try {
                codec.decode(png, stop.get_token());
            } catch (const DecodingStopped&) {
                isStopped = true;
            }
            // A decoding that never reached the row is over, and no longer waited for.
            if (codec.rowsRead < codec.haltAt) codec.halted.count_down();
        });
        // The order matters: the stop is requested while the decoding stands still, and only then
        // is it let go, so the request is there when the next row comes up.
        codec.halted.wait();
        stop.request_stop();
        codec.resumed.count_down();
        // Both isStopped and rowsRead are written by the other thread, so they are read after it
        // has ended.
        decoding.join();
        EXPECT_TRUE(isStopped);
        // Halted at row 100, the decoding may finish one more: 101 at most.
        EXPECT_LE(codec.rowsRead, codec.haltAt + 1);
    }
}

}  // namespace
