/*
 * Registers the startup scenes and builds the loading scene. The scene first gets its asset loader
 * and the house ad libraries, then a canvas whose `loadingFirstSean` is handed the canvas group,
 * the effect and the row of guests. The code here only arranges objects and their idle animations;
 * how far loading has come is left to that component.
 */
#include "VornelliLangManager/appName/VornelliAppNameLocalize.h"
#include "VornelliLangManager/components/langFontSettngLoader.h"
#include "core/assetLoader.h"
#include "core/poyorinLangs.h"
#include "core/startup/loadingFirstSean.h"
#include "engine/scene/Scenes.h"
#include "scenes/houseAds/HouseAds.h"
#include "scenes/kit/Kit.h"
#include "scenes/startup/Startup.h"

namespace poyorin {
namespace {

constexpr int onTheirWayLine = 510;

// Missing name data does not stop the start: the case is logged and the title from the language
// data is used.
std::string appName() {
    const auto names = Vornelli::AppNameLocalize::VornelliAppNameLocalize::GetData();
    if (names && names->HasLanguage()) {
        return names->GetDetail(Vornelli::lang::VornelliLangManager::language()).AppName;
    }
    // The title that the language data ships with is the game's name all the same.
    logWarning("The app names are missing or have no language");
    return poyorinLangs::SHARE::TITLE.load();
}

void addTitle(Object& canvas) {
    Text& title = kit::outlined(kit::label(canvas, "title", {960, 150}, 96));
    title.text = appName();
    title.color = kit::honey;
    title.outlineWidth = 8;
    Object& sign = title.object().at(0, 150);
    sign.add<Vornelli::lang::langFontSettngLoader>();
    // The last key repeats the first height, 150, so the loop closes without a jump.
    sign.add<Animator>().onShown().moveY(sign, {{0, 150}, {1.4F, 158}, {2.8F, 150}}).looping();
    kit::line(kit::label(canvas, "caption", {700, 50}, 28), onTheirWayLine).object().at(0, 52);
}

/// The progress shows as guests who hop in one by one and queue up before the mascot.
Object& addGuest(Object& canvas, const SpriteRef& sprite, std::size_t place) {
    // Guests stand 114 units apart, starting at -270: place 2 is at -270 + 228 = -42.
    Object& spot = canvas.addChild("guest").at(-270 + 114 * float(place), -266);
    Image& image = kit::pictureFrame(spot, "body", sprite->size());
    image.sprite = sprite;
    Object& body = image.object();
    body.frame.pivot = sprite->shape().pivot;
    // The entrance scales the spot once, while the hop moves and squashes the body inside it. Two
    // objects with an animator each let the hop loop without repeating the entrance.
    spot.add<Animator>().onShown().scale(spot, {{0, 0.2F}, {0.25F, 1, Ease::back}});
    body.add<Animator>()
        .onShown()
        .moveY(body, {{0, 0}, {0.2F, 18, Ease::out}, {0.4F, 0, Ease::in}, {0.8F, 0}})
        .squash(body, {{0, 1}, {0.2F, 0.95F}, {0.46F, 1.1F}, {0.8F, 1}})
        .looping();
    return spot;
}

// Serves both as the registered template and as a direct call from the loading scene, so the
// loader carries the same tag either way.
void buildAssetLoader(Object& root) {
    root.tagged(assetLoader::tagName).add<assetLoader>();
}

}  // namespace

void installStartup() {
    loadingFirstSean::settingFps();
    assets().addTemplate(assetLoader::tagName, buildAssetLoader);
    app().scenes().add("loading", buildLoadingScene);
    app().scenes().add("testFlight", buildTestFlightScene);
}

void buildLoadingScene(Object& scene) {
    buildAssetLoader(scene.addChild(assetLoader::tagName));
    buildHouseAdLibraries(scene, nullptr);

    Object& canvas = kit::canvas(scene, "loadingScreen", kit::Layer::loading);
    auto& loading = canvas.add<loadingFirstSean>();
    loading.CanvasGroup = canvas.add<CanvasGroup>();
    loading.Effect = canvas.add<PostEffect>();
    loading.Effect->filterMat.color = kit::cream;

    kit::picture(canvas, "backdrop", "loading/backdrop").takesTaps = true;
    addTitle(canvas);
    for (const SpriteRef& sprite : assets().sprites("loading/guest")) {
        // The size is read before the new guest is added, so places run 0, 1, 2 and the order of
        // the sprites is the order of the queue.
        loading.proglessSprite.emplace_back(
            addGuest(canvas, sprite, loading.proglessSprite.size()));
    }
}

}  // namespace poyorin
