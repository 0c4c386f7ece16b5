/*
 * `load` drives the whole start: it sets off the fade-in and the asset manifest, waits a second,
 * begins the downloads and then follows the scene's loading frame by frame. Once that is done, the
 * remaining sprites appear one by one and the canvas fades. The object is kept across scenes
 * because this routine has to go on running after its own scene is gone, which is also why it
 * destroys itself at the end.
 */
#include "core/startup/loadingFirstSean.h"

#include <algorithm>

#include "VornelliMediationCore/VornelliMediation.h"
#include "core/assetLoader.h"
#include "core/gameManager.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Canvas.h"
#include "social/analytics/Analytics.h"

namespace poyorin {

using Vornelli::Mediation::VornelliMediation;

void loadingFirstSean::settingFps() {
    gameManager::settingFps();
}

std::string loadingFirstSean::getSeanName(seanName type) {
    switch (type) {
        case seanName::fieldSean: return "fieldSean";
        case seanName::test_eat: return "fieldSean_reaCharaEat";
        case seanName::test_play: return "fieldSean_reaCharaPlay";
        case seanName::testFlight: break;
    }
    // Reached by `testFlight`, which has no scene name here and is answered with the normal field.
    logError("シーン名がおかしいよ");
    return "fieldSean";
}

void loadingFirstSean::addProgress(float value) {
    // With 8 sprites, 0.6 gives 4.8 and so 4. The clamp keeps `wanted` within the list.
    const auto wanted = std::size_t(float(proglessSprite.size()) * std::clamp(value, 0.0F, 1.0F));
    while (progressCounter < wanted) proglessSprite[progressCounter++]->setActive(true);
}

void loadingFirstSean::onCreate() {
    object().keepAcrossScenes();
    Analytics::initarize();
    for (const Ref<Object>& sprite : proglessSprite) sprite->setActive(false);
    VornelliMediation::Initialize();
    VornelliMediation::Interstitial()->LoadAd();
    VornelliMediation::RewardBasedVideo()->LoadAd();
}

Routine loadingFirstSean::load() {
    // Not awaited, so the fade runs during the second's wait below.
    run(fadeIn());
    // On the loader, since the manifest may take longer than this scene lasts.
    assetLoader::instance->run(assetLoader::instance->Initialize());
    co_await seconds(1);
    prefetchDownloads();

    const auto scene = app().scenes().loadAsync(getSeanName(showSean));
    while (!scene->isDone()) {
        addProgress(scene->progress);
        co_await nextFrame();
    }
    auto rest = endProgress();
    co_await rest;
    auto fade = fadeOut(1);
    co_await fade;
    object().destroy();
}

void loadingFirstSean::prefetchDownloads() {
    run(assetLoader::instance->load_notWait<bannerInfo>("banner", "bannerInfo"));
    run(assetLoader::instance->load_notWait<bunneyInfo>("bunney", "bunneyInfo"));
    run(assetLoader::instance->load_notWait<socialInfo>("socialinfo", "socialInfo"));
}

Routine loadingFirstSean::fadeIn() {
    const int STRENGTH_ID = Material::propertyId("_Strength");
    for (float elapsed = 0; elapsed < 1; elapsed += frameTime()) {
        Effect->filterMat.setFloat(STRENGTH_ID, 1 - elapsed);
        co_await nextFrame();
    }
    // The loop ends with a little strength left, so the last step is set outright.
    Effect->filterMat.setFloat(STRENGTH_ID, 0);
    Effect->setEnabled(false);
}

Routine loadingFirstSean::endProgress() {
    while (progressCounter < proglessSprite.size()) {
        proglessSprite[progressCounter++]->setActive(true);
        co_await seconds(0.2);
    }
}

Routine loadingFirstSean::fadeOut(float rate) {
    while (CanvasGroup->alpha > 0) {
        // `rate` is alpha per second and must be above 0 for the loop to end. At 1, even a long
        // frame takes off at most 0.05.
        CanvasGroup->alpha = std::max(0.0F, CanvasGroup->alpha - rate * frameTime());
        co_await nextFrame();
    }
}

}  // namespace poyorin
