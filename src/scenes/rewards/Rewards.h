#pragma once

#include "core/Game.h"

namespace poyorin {

/// The level panel and the level-up pop-up.
void buildLevels(Object& scene);
/// The story list and the comic viewer.
void buildStories(Object& scene);

void addTutorialTemplates();
void addCelebrationTemplate();

}  // namespace poyorin
