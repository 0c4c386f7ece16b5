#pragma once

#include "core/data/dataManager.h"

namespace poyorin {

/// The player has the story and has never opened it.
inline bool isUnreadStory(int id) {
    const OwnedMap& stories = dataManager::instance->saveObj.hasStory;
    return stories.contains(id) && stories.at(id);
}

inline SpriteRef storyIcon(int id) {
    return dataManager::instance->loadSprite(contentsType::story, fmt::format("icon/{}", id + 1));
}

}  // namespace poyorin
