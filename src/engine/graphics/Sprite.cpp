#include "engine/graphics/Sprite.h"

#include <mutex>
#include <optional>
#include <utility>

#include "engine/Application.h"
#include "engine/graphics/PictureDecoder.h"
#include "engine/graphics/Residency.h"
#include "platform/Files.h"

namespace engine {
namespace {

using platform::Bitmap;

platform::Display& display() {
    return app().service<platform::Display>();
}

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

/// A picture from outside may be shown at any size, so even a large one has smaller levels.
enum class Kind { ours, outside };

Levels makeLevels(Bitmap bitmap, Kind kind = Kind::ours) {
    Levels levels;
    levels.push_back(std::move(bitmap));
    if (kind == Kind::ours && levels[0].width * levels[0].height >= largePicture) return levels;
    while (levels.size() < 3 && std::min(levels.back().width, levels.back().height) >= 16) {
        levels.push_back(halved(levels.back()));
    }
    for (Bitmap& level : levels) bleedEdges(level);
    return levels;
}

/// What a picture's file held when it could not be decoded, by its hash, so that the same bytes
/// are neither decoded nor reported again, while a file written anew is tried.
class UnreadableFile {
public:
    std::optional<std::size_t> hash() const {
        const std::lock_guard lock(mutex_);
        return hash_;
    }
    void remember(std::optional<std::size_t> hash) {
        const std::lock_guard lock(mutex_);
        hash_ = hash;
    }

private:
    mutable std::mutex mutex_;
    std::optional<std::size_t> hash_;
};

/// Thrown for a file that is as it was when it could not be decoded, which was reported then.
struct StillUnreadable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Decodes the picture in the file, unless the file holds what could not be decoded before. Only
/// then are its bytes hashed, so a sound file costs nothing more.
Levels decodeFile(const platform::Files& files, const platform::PngCodec& codec,
                  const std::string& file, UnreadableFile& unreadable,
                  const std::stop_token& stop) {
    // A file that cannot be read stays as unreadable as it was while its error stays the same.
    std::string bytes;
    std::string failure;
    try {
        bytes = files.read(file);
    } catch (const platform::FileError& error) {
        failure = error.what();
    }
    const auto read = [&] { return std::hash<std::string>{}(failure.empty() ? bytes : failure); };
    if (const auto known = unreadable.hash(); known && *known == read()) {
        throw StillUnreadable(file);
    }
    if (failure.empty()) {
        try {
            Levels levels = makeLevels(codec.decode(bytes, stop));
            unreadable.remember(std::nullopt);
            return levels;
        } catch (const platform::PictureError& error) {
            unreadable.remember(read());
            throw std::runtime_error(file + " " + error.what());
        }
    }
    unreadable.remember(read());
    throw std::runtime_error(failure);
}

void startDecoding(Resident& picture, std::function<Levels(const std::stop_token&)> work) {
    picture.job = std::make_shared<DecodingJob>(std::move(work));
    picture.decoding = picture.job->result();
    app().state<PictureDecoder>().post(picture.job);
}

void startDecodingFile(Resident& picture, const std::string& file,
                       const std::shared_ptr<UnreadableFile>& unreadable) {
    const auto& files = app().service<platform::Files>();
    const auto& codec = app().service<platform::PngCodec>();
    startDecoding(picture, [file, &files, &codec, unreadable](const std::stop_token& stop) {
        return decodeFile(files, codec, file, *unreadable, stop);
    });
}

double megabytes(std::size_t bytes) {
    return double(bytes) / double(1 << 20);
}

}  // namespace

/// Where a picture from outside comes from, and what became of it.
struct Sprite::Outside {
    OutsidePicture picture;
    /// Its bytes never change, so once they could not be decoded they never can be.
    std::shared_ptr<std::atomic<bool>> isBroken = std::make_shared<std::atomic<bool>>(false);
    /// It did not fit in what was left, which is said once until it comes.
    bool isRefusalLogged = false;
};

namespace {

/// False when it did not begin, for want of room, which is tried again each time it is asked for.
bool startDecodingOutside(Resident& picture, Sprite::Outside& source) {
    const OutsidePicture& outside = source.picture;
    const auto& isBroken = source.isBroken;
    if (*isBroken) {
        picture.isUnreadable = true;
        return false;
    }
    if (!picture.share) picture.share = outside.budget.take(outside.size.bytes());
    if (!picture.share) {
        if (!std::exchange(source.isRefusalLogged, true)) {
            logWarning(
                "The picture {} waits for room: its {}×{} pixels take {:.1f} MB and the downloaded "
                "pictures have {:.1f} MB left",
                outside.description, outside.size.width, outside.size.height,
                megabytes(outside.size.bytes()), megabytes(outside.budget.left()));
        }
        return false;
    }
    source.isRefusalLogged = false;
    // The job holds the share too, as it may still be decoding when the picture is let go.
    startDecoding(picture, [png = outside.png, &codec = app().service<platform::PngCodec>(),
                            share = picture.share, isBroken](const std::stop_token& stop) {
        try {
            return makeLevels(codec.decode(*png, stop), Kind::outside);
        } catch (const platform::PictureError& error) {
            *isBroken = true;
            throw std::runtime_error(std::string("its PNG ") + error.what());
        }
    });
    return true;
}

}  // namespace

struct Sprite::Pixels {
    Resident resident;
    /// Empty for a picture made in memory, which has to keep all its levels for good.
    std::string file;
    /// Or else where a picture from outside comes from.
    std::optional<Outside> outside;
    /// Outlives the letting go of the picture, and any decoding under way.
    std::shared_ptr<UnreadableFile> unreadable = std::make_shared<UnreadableFile>();

    bool canDecodeAgain() const { return !file.empty() || outside; }

    std::size_t levelFor(float shownWidth) const { return resident.levelFor(shownWidth); }

    bool lacks(std::size_t level) const {
        return !resident.isUploaded() || !resident.textures.at(level);
    }

    void upload(float shownWidth) {
        // A picture from outside is only ever decoded on the decoder's threads.
        if (const auto job = std::exchange(resident.job, nullptr); job && !outside) job->run();
        const Levels levels = resident.decoding.get();
        resident.width = levels[0].width;
        resident.isLarge = levels[0].width * levels[0].height >= largePicture;
        resident.levels = levels.size();
        for (std::size_t i = canDecodeAgain() ? levelFor(shownWidth) : 0; i < levels.size(); ++i) {
            if (resident.textures.at(i)) continue;
            resident.textures.at(i) = display().createTexture(levels[i]);
            resident.bytes += levels[i].pixels.size();
        }
    }
};

void Sprite::decode() const {
    Resident& resident = pixels_->resident;
    if (resident.decoding.valid()) return;
    if (pixels_->outside) {
        if (!startDecodingOutside(resident, *pixels_->outside)) return;
    } else {
        startDecodingFile(resident, pixels_->file, pixels_->unreadable);
    }
    if (!resident.isUploaded())
        residency().releaseWhenIdle(std::shared_ptr<Resident>(pixels_, &resident));
}

Sprite::Sprite(std::string name, const SpriteShape& shape, std::string file)
    : shape_(shape), pixels_(std::make_shared<Pixels>()), name_(std::move(name)) {
    pixels_->file = std::move(file);
}

Sprite::Sprite(std::string name, const SpriteShape& shape, OutsidePicture picture)
    : shape_(shape), pixels_(std::make_shared<Pixels>()), name_(std::move(name)) {
    pixels_->outside = Outside{.picture = std::move(picture)};
}

Sprite::Sprite(std::string name, Bitmap bitmap, float density, Vec2 pivot)
    : pixels_(std::make_shared<Pixels>()), name_(std::move(name)) {
    shape_.size = Vec2{float(bitmap.width), float(bitmap.height)} / density;
    shape_.pivot = pivot;
    pixels_->resident.decoding =
        std::async(std::launch::deferred, makeLevels, std::move(bitmap), Kind::ours);
}

Sprite::~Sprite() = default;

void Sprite::prefetch() const {
    Resident& resident = pixels_->resident;
    resident.lastWanted = app().time();
    resident.isExpected = true;
    if (display().showsPictures() && !resident.isUploaded() && !resident.isUnreadable) decode();
}

const platform::Texture* Sprite::texture(float pixelScale) const {
    Pixels& pixels = *pixels_;
    const Resident& resident = pixels.resident;
    const float shownWidth = shape_.size.x * pixelScale;
    pixels.resident.lastWanted = app().time();
    if (!resident.isUnreadable && pixels.lacks(pixels.levelFor(shownWidth))) {
        decode();
        const bool isFromOutside = pixels.outside.has_value();
        if (resident.decoding.valid() && residency().awaitDecoding(resident, isFromOutside)) {
            const std::string& what = isFromOutside ? pixels.outside->picture.description : name_;
            guarded(fmt::format("The picture {} cannot be drawn", what), [&] {
                try {
                    pixels.upload(shownWidth);
                } catch (const StillUnreadable&) {
                }
            });
            pixels.resident.isUnreadable = pixels.lacks(pixels.levelFor(shownWidth));
        }
    }
    // A coarser level stands in until the right one has come.
    return resident.textureFrom(pixels.levelFor(shownWidth));
}

SpriteRef decodeSprite(std::string name, std::string_view png, float density) {
    try {
        return std::make_shared<Sprite>(std::move(name),
                                        app().service<platform::PngCodec>().decode(png), density);
    } catch (const platform::PictureError&) {
        return nullptr;
    }
}

SpriteRef spriteNamed(const std::vector<SpriteRef>& sprites, std::string_view name) {
    const auto found = std::ranges::find_if(
        sprites, [name](const SpriteRef& sprite) { return sprite && sprite->name() == name; });
    return found == sprites.end() ? nullptr : *found;
}

}  // namespace engine
