#include "engine/assets/AssetBundle.h"

#include "engine/Application.h"
#include "engine/assets/Json.h"
#include "platform/Display.h"

namespace engine {

namespace {

// A blank picture packs into next to nothing, so the size of the download bounds nothing.
constexpr std::size_t maxDecodedBytes = 128 << 20;

}  // namespace

AssetBundle::AssetBundle(std::string name, platform::BundleFiles files, Pictures pictures)
    : name_(std::move(name)), files_(std::move(files)), pictures_(std::move(pictures)) {}

AssetBundle::Pictures AssetBundle::decodePictures(const platform::BundleFiles& files,
                                                  const platform::PngCodec& codec) {
    constexpr std::string_view extension = ".png";
    Pictures pictures;
    std::size_t decodedBytes = 0;
    for (const auto& [file, bytes] : files) {
        if (!file.ends_with(extension)) continue;
        auto bitmap = codec.decode(bytes);
        if (!bitmap || decodedBytes + bitmap->pixels.size() > maxDecodedBytes) continue;
        decodedBytes += bitmap->pixels.size();
        pictures.emplace(file.substr(0, file.size() - extension.size()), std::move(*bitmap));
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
    if (decodedBytes_ >= maxDecodedBytes) {
        logError("The picture {} of the bundle {} is one too many", name, name_);
        return nullptr;
    }
    const auto ahead = pictures_.extract(name);
    auto bitmap =
        ahead ? std::move(ahead.mapped()) : app().service<platform::PngCodec>().decode(png);
    if (!bitmap) {
        logError("The picture {} of the bundle {} is no PNG", name, name_);
        return nullptr;
    }
    decodedBytes_ += bitmap->pixels.size();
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
