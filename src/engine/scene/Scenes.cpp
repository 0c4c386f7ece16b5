/*
 * Keeps scene recipes by name and switches scenes, at once or over several frames. `loadAsync`
 * queues the sprites of the scene's folders, `advance` decodes a few on each call, and the first
 * call that finds none left hands over to `load`.
 */
#include "engine/scene/Scenes.h"

#include "engine/Application.h"
#include "engine/FrameProgress.h"
#include "engine/assets/Assets.h"

namespace engine {

void Scenes::add(const std::string& name, Template build, std::vector<std::string> spriteFolders) {
    recipes_[name] = {std::move(build), std::move(spriteFolders)};
}

const Scenes::Recipe& Scenes::recipe(const std::string& name) const {
    const auto found = recipes_.find(name);
    if (found == recipes_.end()) throw FatalError(fmt::format("There is no scene \"{}\"", name));
    return found->second;
}

void Scenes::load(const std::string& name) {
    const Template& build = recipe(name).build;
    activeName_ = name;
    const FramePhaseScope loading(activeName_);
    app().world().replaceScene(name, build);
    guarded(name, [&] { loaded(activeName_); });
}

std::shared_ptr<const SceneLoad> Scenes::loadAsync(const std::string& name) {
    const Recipe& next = recipe(name);
    // Whoever waits for a load that is overtaken is let go with the new one.
    if (!pending_) pending_ = std::make_unique<Pending>();
    pending_->name = name;
    for (const std::string& folder : next.spriteFolders) {
        for (SpriteRef& sprite : assets().sprites(folder)) {
            pending_->sprites.push_back(std::move(sprite));
        }
    }
    return pending_->load;
}

void Scenes::advance() {
    constexpr int spritesPerFrame = 4;
    if (!pending_) return;

    const std::size_t total = pending_->sprites.size();
    if (pending_->decoded < total) {
        for (int i = 0; i < spritesPerFrame && pending_->decoded < total; ++i) {
            pending_->sprites[pending_->decoded++]->prefetch();
        }
        // Stops at 0.9 until the scene is built: with 10 sprites, three calls report 0.36, 0.72
        // and 0.9, and the fourth loads.
        pending_->load->progress = 0.9F * float(pending_->decoded) / float(total);
        return;
    }
    // Moved out first, so that a `loadAsync` made while the scene is being built begins a new load
    // instead of joining this one.
    const auto ready = std::move(pending_);
    load(ready->name);
    ready->load->progress = 1;
}

}  // namespace engine
