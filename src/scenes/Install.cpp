#include "scenes/Install.h"

#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "scenes/FieldScene.h"

namespace poyorin {

void installGame() {
    SpriteRenderer::defineLayers({"ground", "under", "front", "over"});
    app().scenes().add("fieldSean", buildFieldScene, {"field", "ui", "ui/icon", "chara/01"});
}

std::string firstSceneName() {
    return "fieldSean";
}

}  // namespace poyorin
