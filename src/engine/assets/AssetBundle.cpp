#include "engine/assets/AssetBundle.h"

#include "engine/Application.h"
#include "engine/assets/Json.h"
#include "platform/Display.h"

namespace engine {

AssetBundle::AssetBundle(std::string name, platform::BundleFiles files)
    : name_(std::move(name)), files_(std::move(files)) {}

SpriteRef AssetBundle::sprite(const std::string& name) {
    constexpr float density = 2;
    const auto file = files_.find(name + ".png");
    if (file == files_.end()) return nullptr;
    if (const auto known = sprites_.find(name); known != sprites_.end()) return known->second;

    auto bitmap = app().service<platform::PngCodec>().decode(file->second);
    if (!bitmap) {
        logError("The picture {} of the bundle {} is no PNG", name, name_);
        return nullptr;
    }
    return sprites_[name] = std::make_shared<Sprite>(name, std::move(*bitmap), density);
}

bool AssetBundle::readJson(const std::string& name,
                           const std::function<void(const Json&)>& read) const {
    // Copying a value recurses, so a download must not nest deep enough to end the stack.
    const auto limitDepth = [](int depth, Json::parse_event_t /*event*/, Json& /*value*/) {
        constexpr int maxDepth = 32;
        if (depth > maxDepth) throw platform::BundleError("it is nested too deeply");
        return true;
    };
    const auto file = files_.find(name + ".json");
    if (file == files_.end()) return false;
    try {
        read(Json::parse(file->second, limitDepth));
        return true;
    } catch (const std::exception& error) {
        logError("The asset {} of the bundle {} is malformed: {}", name, name_, error.what());
        return false;
    }
}

}  // namespace engine
