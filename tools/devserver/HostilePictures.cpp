#include "devserver/HostilePictures.h"

#include <zlib.h>

#include <span>
#include <stdexcept>

namespace devserver {
namespace {

void appendBigEndian(std::string& to, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) to += char(value >> shift & 0xff);
}

/// Raw deflate blocks of `bytes` that refer to nothing before them and end on a whole byte, so
/// that they can be put one after another in a stream.
std::string deflateBlocks(std::string_view bytes) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        throw std::runtime_error("zlib cannot deflate");
    }
    std::string blocks(deflateBound(&stream, bytes.size()) + 16, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = uInt(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(blocks.data());
    stream.avail_out = uInt(blocks.size());
    const int result = deflate(&stream, Z_FULL_FLUSH);
    blocks.resize(blocks.size() - stream.avail_out);
    deflateEnd(&stream);
    if (result != Z_OK || stream.avail_in != 0) throw std::runtime_error("zlib cannot deflate");
    return blocks;
}

/// Adler-32 after `zeros` more zero bytes: the first sum stays, the second grows by it each time.
uLong adlerAfterZeros(uLong adler, std::uint64_t zeros) {
    constexpr uLong base = 65521;
    const uLong first = adler & 0xffff;
    const uLong second = (adler >> 16) + uLong(zeros % base) * first;
    return (second % base) << 16 | first;
}

std::uint64_t patternPixel(int x, int y) {
    return std::uint64_t(x * 16) << 24 | std::uint64_t(y * 16) << 16 | 0x80ff;
}

HandMadePng truePicture() {
    return {.rows = pixelRows(16, 16, 32, false, patternPixel)};
}

}  // namespace

std::string pngChunk(std::string_view type, std::string_view data) {
    std::string chunk;
    appendBigEndian(chunk, std::uint32_t(data.size()));
    chunk.append(type).append(data);
    const auto* checked = reinterpret_cast<const Bytef*>(chunk.data() + 4);
    appendBigEndian(chunk, std::uint32_t(crc32_z(crc32(0, nullptr, 0), checked, chunk.size() - 4)));
    return chunk;
}

std::string zlibStream(std::string_view start, std::uint64_t zeros, bool wrongChecksum) {
    // A piece of zeros is deflated once and repeated as often as it takes.
    constexpr std::size_t piece = 4 << 20;
    std::string stream = "\x78\xda";  // Deflate with a 32 KB window, at its best compression.
    if (!start.empty()) stream += deflateBlocks(start);
    if (zeros >= piece) {
        const std::string pieceBlocks = deflateBlocks(std::string(piece, '\0'));
        stream.reserve(stream.size() + zeros / piece * pieceBlocks.size() + 1024);
        for (std::uint64_t count = zeros / piece; count > 0; --count) stream += pieceBlocks;
    }
    if (zeros % piece != 0) stream += deflateBlocks(std::string(zeros % piece, '\0'));
    stream.append("\x03\x00", 2);  // An empty last block.
    uLong adler = adler32_z(adler32(0, nullptr, 0), reinterpret_cast<const Bytef*>(start.data()),
                            start.size());
    adler = adlerAfterZeros(adler, zeros);
    appendBigEndian(stream, std::uint32_t(wrongChecksum ? adler ^ 1 : adler));
    return stream;
}

std::string pixelRows(int width, int height, int bitsPerPixel, bool interlaced,
                      const std::function<std::uint64_t(int x, int y)>& pixel) {
    struct Pass {
        int x, y, dx, dy;
    };
    constexpr Pass adam7[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                              {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    constexpr Pass whole[] = {{0, 0, 1, 1}};
    std::string rows;
    for (const Pass& pass : interlaced ? std::span<const Pass>(adam7) : whole) {
        // A pass without a column has no rows at all.
        if (pass.x >= width) continue;
        for (int y = pass.y; y < height; y += pass.dy) {
            rows += '\0';
            unsigned bits = 0;
            int count = 0;
            for (int x = pass.x; x < width; x += pass.dx) {
                const std::uint64_t value = pixel(x, y);
                for (int bit = bitsPerPixel - 1; bit >= 0; --bit) {
                    bits = bits << 1 | unsigned(value >> bit & 1);
                    if (++count == 8) {
                        rows += char(bits);
                        bits = 0;
                        count = 0;
                    }
                }
            }
            if (count > 0) rows += char(bits << (8 - count));
        }
    }
    return rows;
}

std::string pngFile(const HandMadePng& png) {
    std::string header;
    appendBigEndian(header, std::uint32_t(png.width));
    appendBigEndian(header, std::uint32_t(png.height));
    header += {char(png.bitDepth), char(png.colourType), 0, 0, char(png.interlaced ? 1 : 0)};

    std::string file = "\x89PNG\r\n\x1a\n";
    file += pngChunk("IHDR", header);
    file += png.chunksBeforePixels;
    const std::string stream = zlibStream(png.rows, png.zerosPastLastRow, png.wrongChecksum);
    file.reserve(file.size() + stream.size() + stream.size() / png.dataChunkBytes * 12 + 1024);
    for (std::size_t at = 0; at < stream.size(); at += png.dataChunkBytes) {
        file += pngChunk("IDAT", std::string_view(stream).substr(at, png.dataChunkBytes));
    }
    file += png.chunksAfterPixels.value_or(pngChunk("IEND", ""));
    return file;
}

std::string hostilePicture(HostilePicture kind) {
    HandMadePng png = truePicture();
    switch (kind) {
        case HostilePicture::pixelData4GB: png.zerosPastLastRow = 4'000'000'000; break;
        case HostilePicture::pixelData31GB: png.zerosPastLastRow = 31'000'000'000; break;
        case HostilePicture::texts400: {
            // A keyword, its end and the compression method.
            const std::string text =
                pngChunk("zTXt", std::string("Comment\0\0", 9) + zlibStream("", 8 << 20));
            for (int count = 0; count < 400; ++count) png.chunksBeforePixels += text;
            break;
        }
    }
    return pngFile(png);
}

}  // namespace devserver
