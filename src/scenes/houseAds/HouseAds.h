#pragma once

#include "core/Game.h"

namespace poyorin {

/// The templates of the house ads and of the offer wall, and the house ads' sample scene.
void installHouseAds();

/// The two libraries, which outlive the scene. The first scene has them too, so that their
/// downloads run while the game loads; `uiParent` is null there.
void buildHouseAdLibraries(Object& scene, Ref<Object> uiParent);

/// The libraries, what shows them unasked, and the "more games" screen. After the HUD.
void buildHouseAds(Object& scene);

}  // namespace poyorin
