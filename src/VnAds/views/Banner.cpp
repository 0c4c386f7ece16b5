#include "VnAds/views/Banner.h"

#include <optional>

namespace Vornelli::Ads {

void Banner::Initialize(Button& button) {
    btn = button;
    render = button.object().get<Image>();
    render->preserveAspect = true;
}

void Banner::AnimationActive(bool isActive) {
    if (isActive) {
        run(animationCol);
    } else {
        animationCol.stop();
    }
}

void Banner::show(const vnAdsInterContent& poster) {
    animationCol.stop();
    // A download may end after the button's screen has closed, where no routine can run.
    render->sprite = poster.sprites.empty() ? nullptr : poster.sprites.front();
    if (object().isActive()) animationCol = run(playPoster(render, poster));
    btn->onClick.remove(this);
    btn->onClick.add(this, &Banner::ClickBtn);
}

void Banner::onDestroy() {
    // By now the picture may be that of the banner that took this one's place.
    if (render && !object().get<Banner>()) render->sprite = nullptr;
}

void BannerButtons::ReloadAds() {
    const auto hasBanner = [](Ref<Button> button) {
        return button && button->object().get<Banner>();
    };
    if (object().isActive() && std::ranges::any_of(btns, hasBanner)) restart();
}

void BannerButtons::onEnable() {
    if (isReLoadOnEnable) ReloadAds();
}

void BannerButtons::restart() {
    filling_.stop();
    filling_ = run(fillAll());
}

Routine BannerButtons::fillAll() {
    for (const Ref<Button>& button : btns) {
        // Shared, as the answer may outlive this routine.
        const auto answer = std::make_shared<std::optional<bool>>();
        fill(button, [answer](bool isFilled) { *answer = isFilled; });
        while (!answer->has_value()) co_await nextFrame();
        if (!answer->value()) co_return;
    }
}

}  // namespace Vornelli::Ads
