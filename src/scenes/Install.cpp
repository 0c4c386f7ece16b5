/*
 * Registers what the game later asks for by name: sprite layers, object templates and scenes. Each
 * scene is handed over as a builder function, not as a finished object.
 */
#include "scenes/Install.h"

#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "scenes/FieldScene.h"
#include "scenes/ads/Mediation.h"
#include "scenes/dev/ImageLinkTestScene.h"
#include "scenes/dev/Showrooms.h"
#include "scenes/figures/Figures.h"
#include "scenes/houseAds/HouseAds.h"
#include "scenes/rewards/Rewards.h"
#include "scenes/social/Social.h"
#include "scenes/startup/Startup.h"

namespace poyorin {

void installGame() {
    // Builders refer to these layers by string, so a renamed layer must change there too.
    SpriteRenderer::defineLayers({"ground", "under", "front", "over"});
    installFigures();
    installSocial();
    addTutorialTemplates();
    addCelebrationTemplate();
    installMediation();
    installHouseAds();
    installStartup();
    app().scenes().add("fieldSean", buildFieldScene, {"field", "chara/01"});
    installShowrooms();
    app().scenes().add("imageLinkTest", buildImageLinkTestScene);
}

std::string firstSceneName() {
    return POYORIN_FIRST_SCENE;
}

}  // namespace poyorin
