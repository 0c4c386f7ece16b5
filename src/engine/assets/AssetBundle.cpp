#include "engine/assets/AssetBundle.h"

#include "engine/Application.h"
#include "engine/assets/Json.h"
#include "engine/graphics/PictureBudget.h"
#include "platform/Display.h"

namespace engine {

namespace {

constexpr std::string_view pictureExtension = ".png";

/// Shared by the pictures of all bundles.
struct DownloadedPictures {
    PictureBudget budget{AssetBundle::maxDecodedBytes};
};

}  // namespace

AssetBundle::AssetBundle(std::string name, platform::BundleFiles files) : name_(std::move(name)) {
    // The pictures' bytes move, so that a bundle and its sprites hold one copy of them.
    for (auto& [file, bytes] : files) {
        if (file.ends_with(pictureExtension)) {
            pictures_.emplace(file.substr(0, file.size() - pictureExtension.size()),
                              std::make_shared<const std::string>(std::move(bytes)));
        } else {
            files_.emplace(file, std::move(bytes));
        }
    }
}

SpriteRef AssetBundle::sprite(const std::string& name) {
    const auto picture = pictures_.find(name);
    if (picture == pictures_.end()) return nullptr;
    if (const auto known = sprites_.find(name); known != sprites_.end()) return known->second;
    return sprites_[name] = makeSprite(name, picture->second);
}

SpriteRef AssetBundle::makeSprite(const std::string& name,
                                  std::shared_ptr<const std::string> png) const {
    constexpr float density = 2;
    const auto size = app().service<platform::PngCodec>().measure(*png);
    if (!size) {
        logError("The picture {} of the bundle {} is no PNG", name, name_);
        return nullptr;
    }
    constexpr int longestSide = platform::PngCodec::longestSide;
    if (size->width > longestSide || size->height > longestSide) {
        logError("The picture {} of the bundle {} is {}×{} pixels, more than {} a side", name,
                 name_, size->width, size->height, longestSide);
        return nullptr;
    }
    const PictureBudget& budget = app().state<DownloadedPictures>().budget;
    const SpriteShape shape{.size = Vec2{float(size->width), float(size->height)} / density};
    auto sprite = std::make_shared<Sprite>(
        name, shape,
        OutsidePicture{.png = std::move(png),
                       .size = *size,
                       .description = fmt::format("{} of the bundle {}", name, name_),
                       .budget = budget});
    // What is decoded ahead is held until it has been out of sight for a while, drawn or not, so
    // it may fill only a quarter of the room; the rest waits until it is drawn.
    if (size->bytes() + maxDecodedBytes / 4 * 3 <= budget.left()) sprite->prefetch();
    return sprite;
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
