/*
 * Builds a cream-backed camera and a canvas whose checker receives the main story, loaded under
 * the key "story", and a label on that same canvas for its summary.
 */
#include "scenes/dev/ImageLinkTestScene.h"

#include "VornelliLangManager/loaders/langResoucesLoader.h"
#include "core/dev/imageLinkTest.h"
#include "engine/graphics/Camera.h"
#include "scenes/kit/Kit.h"

namespace poyorin {

void buildImageLinkTestScene(Object& scene) {
    scene.addChild("camera").add<Camera>().background = kit::cream;
    auto& test = kit::canvas(scene, "report", kit::Layer::panels).add<imageLinkTest>();
    test.mainStory = Vornelli::lang::langResoucesLoader<poyorin_main>("story").load();
    test.summary = kit::label(test.object(), "summary", {900, 80}, 36);
}

}  // namespace poyorin
