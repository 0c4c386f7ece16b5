/*
 * Plays a run of sprites over a background when a flyer starts. startAnime() shows the image for
 * the type, loads its sprites and hands them to play(), which changes the sprite at a fixed pace
 * and hides image and background at the end.
 */
#include "ui/flyers/flyerAnime.h"

#include "core/data/dataManager.h"
#include "core/sound/soundManager.h"
#include "engine/widgets/Image.h"

namespace poyorin {

void flyerAnime::startAnime(flyerType type, bool isStart) {
    // An earlier run must stop first, or its last steps would hide the image or background of the
    // new one.
    playing_.stop();
    blackBg->setActive(isStart);
    if (!isStart) {
        allObjectVisible(false);
        return;
    }
    showSwitchObject(type);
    soundManager::instance->PlaySe("auto_add_poyorin", soundManger_clipState::SE);
    const auto& names = type == flyerType::free ? freeSprites : buySprites;
    playing_ = run(play(type, dataManager::instance->loadSprites(contentsType::flyer, names)));
}

void flyerAnime::allObjectVisible(bool isShow) {
    objectVisible(flyerType::free, isShow);
    objectVisible(flyerType::buy, isShow);
}

void flyerAnime::showSwitchObject(flyerType type) {
    allObjectVisible(false);
    objectVisible(type, true);
}

void flyerAnime::objectVisible(flyerType type, bool isShow) {
    imageOf(type).object().setActive(isShow);
}

void flyerAnime::showSprite(flyerType type, SpriteRef sprite) {
    imageOf(type).sprite = std::move(sprite);
}

Image& flyerAnime::imageOf(flyerType type) const {
    return type == flyerType::free ? *freeRender : *buyRender;
}

Routine flyerAnime::play(flyerType type, std::vector<SpriteRef> frames) {
    for (int shown = 0; shown < loopCount && !frames.empty(); ++shown) {
        // Frames repeat until loopCount is reached: three sprites and a loopCount of 7 give 0, 1,
        // 2, 0, 1, 2, 0. With no sprites the loop is skipped and the overlay goes away without a
        // wait.
        showSprite(type, frames[std::size_t(shown) % frames.size()]);
        if (const auto& next = frames[std::size_t(shown + 1) % frames.size()]) next->prefetch();
        co_await seconds(animeSpeed);
    }
    objectVisible(type, false);
    blackBg->setActive(false);
}

}  // namespace poyorin
