#include "engine/graphics/Sprite.h"

#include <future>

#include "engine/Application.h"
#include "platform/Display.h"
#include "platform/Files.h"

namespace engine {
namespace {

using platform::Bitmap;

/// A bitmap, then copies of half and a quarter of its size.
using Levels = std::vector<Bitmap>;

/// Filtering mixes in the colour of clear pixels, which would be black and darken the edges.
void bleedEdges(Bitmap& bitmap) {
    const auto bleed = [](const std::uint8_t* from, std::uint8_t* to) {
        if (to[3] == 0 && from[3] != 0) std::copy_n(from, 3, to);
    };
    for (int y = 0; y + 1 < bitmap.height; ++y) {
        for (int x = 0; x + 1 < bitmap.width; ++x) {
            std::uint8_t* here = bitmap.at(x, y);
            for (std::uint8_t* next : {bitmap.at(x + 1, y), bitmap.at(x, y + 1)}) {
                bleed(here, next);
                bleed(next, here);
            }
        }
    }
}

Bitmap halved(const Bitmap& source) {
    Bitmap half(source.width / 2, source.height / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            unsigned sums[4] = {};
            for (int corner = 0; corner < 4; ++corner) {
                const std::uint8_t* pixel = source.at(2 * x + corner % 2, 2 * y + corner / 2);
                for (int c = 0; c < 3; ++c) sums[c] += unsigned(pixel[c]) * pixel[3];
                sums[3] += pixel[3];
            }
            if (sums[3] == 0) continue;
            for (int c = 0; c < 3; ++c) half.at(x, y)[c] = std::uint8_t(sums[c] / sums[3]);
            half.at(x, y)[3] = std::uint8_t(sums[3] / 4);
        }
    }
    return half;
}

Levels makeLevels(Bitmap bitmap) {
    // Pictures that fill the screen are never shown much smaller.
    constexpr int largePicture = 1'500'000;
    Levels levels;
    levels.push_back(std::move(bitmap));
    if (levels[0].width * levels[0].height > largePicture) return levels;
    while (levels.size() < 3 && std::min(levels.back().width, levels.back().height) >= 16) {
        levels.push_back(halved(levels.back()));
    }
    for (Bitmap& level : levels) bleedEdges(level);
    return levels;
}

std::future<Levels> readLevels(const std::string& file, std::launch policy) {
    const auto& files = app().service<platform::Files>();
    const auto& codec = app().service<platform::PngCodec>();
    return std::async(policy, [file, &files, &codec] {
        auto bitmap = codec.decode(files.read(file));
        if (!bitmap) throw std::runtime_error(file + " is no PNG");
        return makeLevels(std::move(*bitmap));
    });
}

}  // namespace

struct Sprite::Pixels {
    std::string file;
    std::future<Levels> levels;
    bool uploaded = false;
    float density = 1;
    std::vector<std::unique_ptr<platform::Texture>> textures;
};

Sprite::Sprite(std::string name, const SpriteShape& shape, std::string file)
    : name_(std::move(name)), shape_(shape), pixels_(std::make_unique<Pixels>()) {
    pixels_->file = std::move(file);
}

Sprite::Sprite(std::string name, Bitmap bitmap, float density, Vec2 pivot)
    : name_(std::move(name)), pixels_(std::make_unique<Pixels>()) {
    shape_.size = Vec2{float(bitmap.width), float(bitmap.height)} / density;
    shape_.pivot = pivot;
    pixels_->levels = std::async(std::launch::deferred, makeLevels, std::move(bitmap));
}

Sprite::~Sprite() = default;

void Sprite::prefetch() const {
    const bool isWatched = app().service<platform::Display>().showsPictures();
    if (isWatched && !pixels_->uploaded && !pixels_->levels.valid()) {
        pixels_->levels = readLevels(pixels_->file, std::launch::async);
    }
}

const platform::Texture* Sprite::texture(float pixelScale) const {
    Pixels& pixels = *pixels_;
    if (!pixels.uploaded) {
        pixels.uploaded = true;
        if (!pixels.levels.valid()) pixels.levels = readLevels(pixels.file, std::launch::deferred);
        guarded("A sprite cannot be drawn", [&] {
            const Levels levels = pixels.levels.get();
            pixels.density = float(levels[0].width) / shape_.size.x;
            for (const Bitmap& level : levels) {
                pixels.textures.push_back(app().service<platform::Display>().createTexture(level));
            }
        });
    }
    if (pixels.textures.empty()) return nullptr;

    // Filtering looks clean up to two texels a pixel.
    std::size_t level = 0;
    for (float texels = pixels.density / pixelScale; texels > 2.2F; texels /= 2) {
        if (level + 1 == pixels.textures.size()) break;
        ++level;
    }
    return pixels.textures[level].get();
}

SpriteRef decodeSprite(std::string name, std::string_view png, float density) {
    auto bitmap = app().service<platform::PngCodec>().decode(png);
    if (!bitmap) return nullptr;
    return std::make_shared<Sprite>(std::move(name), std::move(*bitmap), density);
}

SpriteRef spriteNamed(const std::vector<SpriteRef>& sprites, std::string_view name) {
    const auto found = std::ranges::find_if(
        sprites, [name](const SpriteRef& sprite) { return sprite && sprite->name() == name; });
    return found == sprites.end() ? nullptr : *found;
}

}  // namespace engine
