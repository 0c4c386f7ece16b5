/*
 * Serves what ships with the game by path. The constructor reads two indexes, of sprite shapes and
 * of sound lengths, and later lookups of sprites and sounds ask these, not the disk, so a path
 * outside its index counts as missing. A sprite is made at its first lookup and kept until
 * `releaseUnused` drops it, while `audioClips` makes new clips at each call. The indexes go
 * through the same `readJson` as records.
 */
#include "engine/assets/Assets.h"

#include "engine/Application.h"
#include "engine/assets/Json.h"
#include "platform/Files.h"

namespace engine {
namespace {

// Without a slash `rfind` gives `npos`, and adding 1 wraps it to 0, so the whole path is returned.
std::string lastName(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

template <class Value>
std::vector<std::string> pathsIn(const std::string& folder,
                                 const std::map<std::string, Value>& all) {
    const std::string prefix = folder + "/";
    std::vector<std::string> paths;
    // The map is sorted, so paths with the prefix lie side by side and the first without it ends
    // the search. The slash in the prefix keeps "ui" from matching "uiOld/a".
    for (auto entry = all.lower_bound(prefix); entry != all.end(); ++entry) {
        const std::string& path = entry->first;
        if (!path.starts_with(prefix)) break;
        // A further slash means a subfolder, which is left out.
        if (path.find('/', prefix.size()) == std::string::npos) paths.push_back(path);
    }
    return paths;
}

SpriteShape readShape(const Json& json) {
    SpriteShape shape;
    shape.size = json.at("size").get<Vec2>();
    // The art counts from the top left.
    const Vec2 pivot = json.value("pivot", shape.size / 2);
    // A fraction of the size, counted from the bottom: a pivot of (25, 10) in 100×50 becomes
    // (0.25, 0.8).
    shape.pivot = {pivot.x / shape.size.x, 1 - pivot.y / shape.size.y};
    const auto border = json.value("border", std::array<float, 4>{});
    // The file's order is left, top, right, bottom, so [1, 2, 3, 4] gives a minimum of (1, 4) and
    // a maximum of (3, 2).
    shape.borderMin = {border[0], border[3]};
    shape.borderMax = {border[2], border[1]};
    return shape;
}

}  // namespace

Assets::Assets() : folder_(app().facts().assetFolder) {
    const auto readShapes = [this](const Json& index) {
        for (const auto& [path, entry] : index.items()) spriteShapes_[path] = readShape(entry);
    };
    const auto readLengths = [this](const Json& index) { index.get_to(soundLengths_); };
    using Reader = std::function<void(const Json&)>;
    const std::pair<const char*, Reader> indexes[] = {{"sprites", readShapes},
                                                      {"sounds", readLengths}};
    for (const auto& [index, read] : indexes) {
        if (readJson(index, read)) continue;
        // `readJson` returns false both for a missing file and for a malformed one, so this check
        // picks the message.
        if (app().service<platform::Files>().exists(fmt::format("{}/{}.json", folder_, index))) {
            throw FatalError(fmt::format("The asset {} in {} is malformed", index, folder_));
        }
        throw FatalError(fmt::format("The game's assets are not in {}", folder_));
    }
}

SpriteRef Assets::findSprite(const std::string& path) {
    const auto shape = spriteShapes_.find(path);
    if (shape == spriteShapes_.end()) return nullptr;
    SpriteRef& cached = sprites_[path];
    if (!cached) {
        cached = std::make_shared<Sprite>(lastName(path), shape->second,
                                          fmt::format("{}/{}.png", folder_, path));
    }
    return cached;
}

SpriteRef Assets::sprite(const std::string& path) {
    SpriteRef found = findSprite(path);
    if (!found) logError("The sprite {} is missing", path);
    return found;
}

std::vector<SpriteRef> Assets::sprites(const std::string& folder) {
    std::vector<SpriteRef> found;
    for (const auto& path : pathsIn(folder, spriteShapes_)) found.push_back(findSprite(path));
    return found;
}

std::vector<AudioClipRef> Assets::audioClips(const std::string& folder) {
    std::vector<AudioClipRef> found;
    for (const auto& path : pathsIn(folder, soundLengths_)) {
        found.push_back(std::make_shared<AudioClip>(lastName(path), soundLengths_[path],
                                                    fmt::format("{}/{}.ogg", folder_, path)));
    }
    return found;
}

std::vector<std::string> Assets::dataPaths(const std::string& folder) const {
    constexpr std::string_view ending = ".json";
    std::vector<std::string> paths;
    for (const auto& name : app().service<platform::Files>().list(folder_ + "/" + folder)) {
        if (!name.ends_with(ending)) continue;
        paths.push_back(folder + "/" + name.substr(0, name.size() - ending.size()));
    }
    return paths;
}

void Assets::addTemplate(const std::string& path, Template build) {
    templates_[path] = [name = lastName(path), build = std::move(build)](Object& object) {
        // Set first, so that `build` can still choose another name.
        object.name = name;
        build(object);
    };
}

Template Assets::findTemplate(const std::string& path) const {
    const auto found = templates_.find(path);
    return found == templates_.end() ? Template() : found->second;
}

void Assets::releaseUnused() {
    // A count of 1 is the cache's own hold; 0 is the empty entry that `data` leaves after a failed
    // read.
    const auto isUnused = [](const auto& entry) { return entry.second.use_count() <= 1; };
    // Records first, as they may hold sprites.
    std::erase_if(data_, isUnused);
    std::erase_if(sprites_, isUnused);
}

bool Assets::readJson(const std::string& path, const std::function<void(const Json&)>& read) const {
    const auto& files = app().service<platform::Files>();
    const std::string file = fmt::format("{}/{}.json", folder_, path);
    if (!files.exists(file)) return false;
    try {
        // What `read` throws is caught below too, so a missing field counts as malformed just like
        // bad syntax. Whatever `read` had filled in by then stays.
        read(Json::parse(files.read(file)));
        return true;
    } catch (const std::exception& error) {
        logError("The asset {} is malformed: {}", path, error.what());
        return false;
    }
}

Assets& assets() {
    return app().state<Assets>();
}

}  // namespace engine
