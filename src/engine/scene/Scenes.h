#pragma once

#include <map>
#include <memory>

#include "engine/graphics/Sprite.h"
#include "engine/scene/Object.h"

namespace engine {

/// A scene on its way. It replaces the active one as soon as it is ready.
struct SceneLoad {
    /// From 0 to 1; 1 once the scene is active.
    float progress = 0;

    bool isDone() const { return progress >= 1; }
};

/// The scenes by name, and the change from one to the next.
class Scenes {
public:
    /// Raised once a scene's components are created, before they start.
    Event<const std::string&> loaded;

    /// `spriteFolders` are decoded ahead by `loadAsync`, so that the first frames do not stutter.
    void add(const std::string& name, Template build, std::vector<std::string> spriteFolders = {});
    const std::string& activeName() const { return activeName_; }

    /// Changes scene now; not for use inside a frame. An unknown name is a `FatalError`.
    void load(const std::string& name);
    std::shared_ptr<const SceneLoad> loadAsync(const std::string& name);
    /// Builds a scene inside the active one, which stays.
    void loadAdditive(const std::string& name) const {
        instantiate(recipe(name).build).name = name;
    }

    /// Moves the load in progress on, between two frames.
    void advance();

private:
    struct Recipe {
        Template build;
        std::vector<std::string> spriteFolders;
    };
    struct Pending {
        std::string name;
        std::vector<SpriteRef> sprites;
        std::size_t decoded = 0;
        std::shared_ptr<SceneLoad> load = std::make_shared<SceneLoad>();
    };

    const Recipe& recipe(const std::string& name) const;

    std::map<std::string, Recipe> recipes_;
    std::string activeName_;
    std::unique_ptr<Pending> pending_;
};

}  // namespace engine
