#pragma once

#include "core/Game.h"
#include "engine/graphics/PostEffect.h"

namespace poyorin {

/// Runs the loading scene: starts the services that outlive scenes, loads the field, fades out
/// over it and removes itself.
class loadingFirstSean : public Component {
public:
    enum class seanName { fieldSean, test_eat, test_play, testFlight };

    Ref<engine::CanvasGroup> CanvasGroup;
    /// The screen fades in through it.
    Ref<PostEffect> Effect;
    seanName showSean = seanName::fieldSean;
    /// Shown one by one as the load goes on.
    std::vector<Ref<Object>> proglessSprite;

    static void settingFps();
    static std::string getSeanName(seanName type);

    /// Shows this fraction of the progress sprites, but never fewer than before.
    void addProgress(float value);

private:
    void onCreate() override;
    void onStart() override { run(load()); }

    Routine load();
    void prefetchDownloads();
    Routine fadeIn();
    Routine endProgress();
    Routine fadeOut(float rate);

    std::size_t progressCounter = 0;
};

}  // namespace poyorin
