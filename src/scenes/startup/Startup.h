#pragma once

#include "core/Game.h"

namespace poyorin {

/// The scene "loading", which leads to the field.
void buildLoadingScene(Object& scene);

/// The scene "testFlight", in which a build for testers starts and ends.
void buildTestFlightScene(Object& scene);

/// The template of the bundle loader, which the loading scene or else the game manager makes.
void buildAssetLoader(Object& root);

}  // namespace poyorin
