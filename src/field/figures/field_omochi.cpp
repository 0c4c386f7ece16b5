/*
 * Poses the rice cake by wallpaper or by what the mascot is doing, and hands out coins after an
 * absence. The tap target is the switch for the gift: a long enough absence turns it on and a tap
 * turns it off.
 */
#include "field/figures/field_omochi.h"

#include <utility>

#include "core/data/dataManager.h"
#include "core/gameManager.h"
#include "engine/graphics/SpriteRenderer.h"
#include "field/ground.h"

namespace poyorin {
namespace {

bool wasAwayLongEnough() {
    constexpr int napSeconds = 320;
    // Exactly 320 seconds is not enough.
    return gameManager::instance->closeToOpenSeconds > napSeconds;
}

}  // namespace

void field_omochi::show(bool isOmochiAndChikuwa, bool isShowChikuwa) {
    if (isOmochiAndChikuwa) return startAnime(sleepSetting);
    if (isShowChikuwa) return startAnime(isShowChikuwaAfterSetting);
    const std::string& room = dataManager::instance->saveObj.roomSpriteName;
    // With five settings, index 3 serves no wallpaper or "room1" and index 4 any other.
    startAnime(animSetting.at(animSetting.size() - (room.empty() || room == "room1" ? 2 : 1)));
}

void field_omochi::startAnime(const omochiAnimeSetting& setting) {
    setting.showOn(*this, contentsType::omochi);
    standAt(object(), setting.pos);
    render->setSortingLayer(setting.sortingLayer);
}

void field_omochi::onStart() {
    tapTarget->setActive(!dataManager::instance->isFirstAcessApp() && wasAwayLongEnough());
}

void field_omochi::onUpdate() {
    const bool isSeen = render->isVisible();
    // Only a change from seen to unseen destroys it, so it survives a start outside the view.
    if (std::exchange(wasSeen_, isSeen) && !isSeen) object().destroy();
}

void field_omochi::onPause(bool paused) {
    if (!paused && wasAwayLongEnough()) tapTarget->setActive(true);
}

void field_omochi::onTap() {
    // Switched off before paying, so one absence pays once.
    tapTarget->setActive(false);
    give(gameManager::instance->OmochiGetMoney(), object());
    run(after(2, [this] { effect->setActive(false); }));
}

}  // namespace poyorin
