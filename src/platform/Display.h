#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Services.h"

namespace platform {

/// Rows from the top, four bytes a pixel: red, green, blue and straight alpha.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    Bitmap() = default;
    Bitmap(int columns, int rows)
        : width(columns), height(rows), pixels(std::size_t(columns) * std::size_t(rows) * 4) {}

    std::uint8_t* at(int x, int y) { return &pixels[offset(x, y)]; }
    const std::uint8_t* at(int x, int y) const { return &pixels[offset(x, y)]; }

private:
    std::size_t offset(int x, int y) const {
        return (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4;
    }
};

/// The size of a picture in pixels.
struct PixelSize {
    int width = 0;
    int height = 0;

    /// What its `Bitmap` takes.
    std::size_t bytes() const { return std::size_t(width) * std::size_t(height) * 4; }
};

/// Why a picture cannot be decoded. Its message says what is wrong, to follow the picture's name:
/// "is no PNG", or what was found instead.
class PictureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A decoding that was stopped, which nobody waits for and nobody reports.
class DecodingStopped : public std::exception {
public:
    const char* what() const noexcept override { return "the decoding was stopped"; }
};

/// Any thread may call these.
class PngCodec : public Service {
public:
    /// A few bytes of header can ask for gigabytes, so larger pictures are refused.
    static constexpr int longestSide = 4096;

    /// The size that the header gives, which costs next to nothing. Nothing for bytes that are no
    /// PNG; a size beyond `longestSide` is given as it is, so that it can be named.
    virtual std::optional<PixelSize> measure(std::string_view png) const = 0;
    /// Costs what the pixels that the header gives cost, whatever else the bytes hold, and looks at
    /// `stop` every few rows. Throws `PictureError` for bytes that are no sound PNG or are larger
    /// than `longestSide` a side, and `DecodingStopped` once `stop` is set.
    virtual Bitmap decode(std::string_view png, const std::stop_token& stop = {}) const = 0;
    virtual std::string encode(const Bitmap& bitmap) const = 0;
};

/// A bitmap that the display can draw.
class Texture {
public:
    virtual ~Texture() = default;
};

struct Vertex {
    Vec2 position;  ///< On the screen.
    Vec2 uv;        ///< In the texture, from (0, 0) at its top left to (1, 1).
};

class Display : public Service {
public:
    /// False for a display that nobody looks at, so that no work is done ahead for it.
    virtual bool showsPictures() const { return true; }
    /// Real pixels for each unit of the screen.
    virtual float pixelScale() const = 0;
    virtual std::unique_ptr<Texture> createTexture(const Bitmap& bitmap) = 0;

    virtual void beginFrame(Color background) = 0;
    virtual void setClip(const Rect& clip) = 0;
    /// Four corners a quad, in order around it. Without a texture the quads are filled.
    virtual void drawQuads(const Texture* texture, std::span<const Vertex> corners, Color tint) = 0;
    /// What has been drawn since `beginFrame`.
    virtual Bitmap capture() = 0;
    /// Sets the frame drawing, while the game goes on with other work.
    virtual void submit() {}
    virtual void present() = 0;
};

}  // namespace platform
