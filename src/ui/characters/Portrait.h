/*
 * Finds a character's idle image by id and loads it; the id must have a row in charaSprite.
 */
#pragma once

#include "core/data/dataManager.h"

namespace poyorin {

/// A character's idle picture.
inline SpriteRef portraitOf(int charaID) {
    const dataManager& data = *dataManager::instance;
    return data.loadSprite(contentsType::chara,
                           data.charaSprite->chara.at(std::size_t(charaID)).idleImgName);
}

}  // namespace poyorin
