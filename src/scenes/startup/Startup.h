#pragma once

#include "core/Game.h"

namespace poyorin {

/// The scene "loading", which leads to the field.
void buildLoadingScene(Object& scene);

/// The scene "testFlight", in which a build for testers starts and ends.
void buildTestFlightScene(Object& scene);

/// Both scenes, and the template of the bundle loader for a start that skips them.
void installStartup();

}  // namespace poyorin
