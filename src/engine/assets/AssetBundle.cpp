#include "engine/assets/AssetBundle.h"

#include "engine/Application.h"
#include "engine/assets/Json.h"
#include "platform/Display.h"

namespace engine {

namespace {

// A blank picture packs into next to nothing, so the size of the download bounds nothing.
constexpr std::size_t maxDecodedBytes = 128 << 20;
// Pictures decoded ahead are held whether or not anyone asks for them, so they get a share of it:
// ample for the few small pictures that a bundle holds.
constexpr std::size_t maxDecodedAheadBytes = maxDecodedBytes / 4;

std::size_t bytesOf(const AssetBundle::Pictures& pictures) {
    std::size_t bytes = 0;
    for (const auto& [name, bitmap] : pictures) bytes += bitmap.pixels.size();
    return bytes;
}

double megabytes(std::size_t bytes) {
    return double(bytes) / double(1 << 20);
}

}  // namespace

AssetBundle::AssetBundle(std::string name, platform::BundleFiles files, Pictures pictures)
    : name_(std::move(name)),
      files_(std::move(files)),
      pictures_(std::move(pictures)),
      decodedBytes_(bytesOf(pictures_)) {}

AssetBundle::Pictures AssetBundle::decodePictures(const platform::BundleFiles& files,
                                                  const platform::PngCodec& codec,
                                                  const std::stop_token& stop) {
    constexpr std::string_view extension = ".png";
    Pictures pictures;
    std::size_t room = maxDecodedAheadBytes;
    for (const auto& [file, bytes] : files) {
        if (room == 0 || stop.stop_requested()) break;
        if (!file.ends_with(extension)) continue;
        // What does not fit is left to be asked for, which refuses it and says why.
        const auto size = codec.measure(bytes);
        if (!size || size->bytes() > room) continue;
        try {
            auto bitmap = codec.decode(bytes, stop);
            room -= std::min(room, bitmap.pixels.size());
            pictures.emplace(file.substr(0, file.size() - extension.size()), std::move(bitmap));
        } catch (const platform::PictureError&) {
        } catch (const platform::DecodingStopped&) {
            break;
        }
    }
    return pictures;
}

SpriteRef AssetBundle::sprite(const std::string& name) {
    const auto file = files_.find(name + ".png");
    if (file == files_.end()) return nullptr;
    if (const auto known = sprites_.find(name); known != sprites_.end()) return known->second;
    return sprites_[name] = decode(name, file->second);
}

SpriteRef AssetBundle::decode(const std::string& name, std::string_view png) {
    constexpr float density = 2;
    std::optional<platform::Bitmap> bitmap;
    if (auto ahead = pictures_.extract(name)) {
        bitmap = std::move(ahead.mapped());
    } else {
        const auto& codec = app().service<platform::PngCodec>();
        const auto size = codec.measure(png);
        const std::size_t room = maxDecodedBytes - std::min(maxDecodedBytes, decodedBytes_);
        if (size && size->bytes() > room) {
            logError(
                "The picture {} of the bundle {} is too large: its {}×{} pixels take {:.1f} MB "
                "and the bundle's pictures have {:.1f} MB left",
                name, name_, size->width, size->height, megabytes(size->bytes()), megabytes(room));
            return nullptr;
        }
        try {
            bitmap = codec.decode(png);
            decodedBytes_ += bitmap->pixels.size();
        } catch (const platform::PictureError& error) {
            logError("The picture {} of the bundle {} {}", name, name_, error.what());
            return nullptr;
        }
    }
    return std::make_shared<Sprite>(name, std::move(*bitmap), density);
}

bool AssetBundle::readJson(const std::string& name,
                           const std::function<void(const Json&)>& read) const {
    // Copying a value recurses, and this way of parsing is quadratic in the length of a list.
    auto limit = [tokens = 0](int depth, Json::parse_event_t /*event*/, Json& /*value*/) mutable {
        constexpr int maxDepth = 32;
        constexpr int maxTokens = 10'000;
        if (depth > maxDepth) throw platform::BundleError("it is nested too deeply");
        if (++tokens > maxTokens) throw platform::BundleError("it is too long");
        return true;
    };
    const auto file = files_.find(name + ".json");
    if (file == files_.end()) return false;
    try {
        read(Json::parse(file->second, limit));
        return true;
    } catch (const std::exception& error) {
        logError("The asset {} of the bundle {} is malformed: {}", name, name_, error.what());
        return false;
    }
}

}  // namespace engine
