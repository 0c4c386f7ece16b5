/*
 * Registers with the manager while enabled; the sprite now shown supplies the name for the next
 * lookup.
 */
#include "VornelliLangManager/components/langSpriteLoader.h"

#include "VornelliLangManager/VornelliLangManager.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/widgets/Image.h"

namespace Vornelli::lang {

std::string langSpriteLoader::spriteName() const {
    return shown() ? shown()->name() : "";
}

void langSpriteLoader::changeLang(SystemLanguage /*language*/, SpriteRef sprite) {
    // Without a version in the new language the old sprite stays, and with it the name for later
    // switches.
    if (sprite) shown() = std::move(sprite);
}

void langSpriteLoader::onCreate() {
    imgRender = object().get<Image>();
    if (!imgRender) sRender = object().get<SpriteRenderer>();
}

void langSpriteLoader::onEnable() {
    VornelliLangManager::setLoader(*this);
}

void langSpriteLoader::onDisable() {
    VornelliLangManager::removeLoader(*this);
}

// An `Image` takes precedence; the object needs one of the two.
SpriteRef& langSpriteLoader::shown() const {
    return imgRender ? imgRender->sprite : sRender->sprite;
}

}  // namespace Vornelli::lang
