#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <typeindex>

#include "engine/audio/AudioClip.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Object.h"

namespace engine {

/// Only declared here. Code that looks inside includes "engine/assets/Json.h", from a source file.
using Json = nlohmann::json;

/// What ships with the game, by path without an ending. An asset is loaded once and shared.
class Assets {
public:
    Assets();

    /// Null when there is no such sprite.
    SpriteRef findSprite(const std::string& path);
    /// Logs an error when there is no such sprite.
    SpriteRef sprite(const std::string& path);
    /// The sprites directly in a folder, in the order of their names.
    std::vector<SpriteRef> sprites(const std::string& folder);
    std::vector<AudioClipRef> audioClips(const std::string& folder);

    /// The record in PATH.json, read by `void from_json(const Json&, T&)`. Null when the file is
    /// missing; null and an error in the log when it is malformed.
    template <class T>
    std::shared_ptr<const T> data(const std::string& path) {
        auto& cached = data_[{path, typeid(T)}];
        if (!cached) {
            auto record = std::make_shared<T>();
            if (readJson(path, [&](const Json& json) { from_json(json, *record); }))
                cached = record;
        }
        return std::static_pointer_cast<const T>(cached);
    }

    /// For a record without which the game cannot go on.
    template <class T>
    std::shared_ptr<const T> requiredData(const std::string& path) {
        auto record = data<T>(path);
        if (!record) throw FatalError(fmt::format("The asset {} is missing or malformed", path));
        return record;
    }

    /// The paths of the records in a folder, in the order of their names.
    std::vector<std::string> dataPaths(const std::string& folder) const;

    void addTemplate(const std::string& path, Template build);
    /// Empty when there is no such template.
    Template findTemplate(const std::string& path) const;

    /// Frees the sprites and records that nobody holds.
    void releaseUnused();

private:
    bool readJson(const std::string& path, const std::function<void(const Json&)>& read) const;

    std::string folder_;
    std::map<std::string, SpriteShape> spriteShapes_;
    std::map<std::string, float> soundLengths_;
    std::map<std::string, SpriteRef> sprites_;
    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<const void>> data_;
    std::map<std::string, Template> templates_;
};

Assets& assets();

}  // namespace engine
