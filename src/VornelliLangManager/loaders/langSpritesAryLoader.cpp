/*
 * Replaces sprites by name on the first load after a change; null entries and names without a
 * localised picture stay as they are.
 */
#include "VornelliLangManager/loaders/langSpritesAryLoader.h"

namespace Vornelli::lang {

const std::vector<SpriteRef>& langSpritesAryLoader::load() {
    if (loaded) return sprites;
    for (SpriteRef& sprite : sprites) {
        if (!sprite) continue;
        if (SpriteRef localised = VornelliLangManager::getSprite(sprite->name())) {
            sprite = std::move(localised);
        }
    }
    loaded = true;
    return sprites;
}

}  // namespace Vornelli::lang
