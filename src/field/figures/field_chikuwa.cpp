/*
 * Switches the mascot between standing idle and playing an animation, according to whether the
 * plates are empty. isAnime guards the switch: chikuwaStartAnime() sets it and standIdle() clears
 * it. One timer picks the next animation and another ends a timed one.
 */
#include "field/figures/field_chikuwa.h"

#include <utility>

#include "engine/Random.h"
#include "engine/graphics/Animator.h"
#include "engine/graphics/SpriteRenderer.h"
#include "field/figures/field_omochi.h"
#include "field/ground.h"

namespace poyorin {
namespace {

constexpr const char* idleParameter = "popChikuwa";

}  // namespace

void field_chikuwa::onCreate() {
    standAt(object(), object().position());
}

void field_chikuwa::allEmptyFood() {
    // A timed animation is cut short here, or isAnime would block the next one.
    if (endAnimationCorutine.isRunning()) {
        endAnimationCorutine.stop();
        standIdle();
    }
    isEmpty = true;
    if (!std::exchange(isFirstLoad, false)) return startCikuwaAnimeCorutine();

    // On the first call of the run, about one time in seven, the mascot is hidden and the omochi's
    // sleeping picture stands for both.
    isShowOmochiAndChikuwa = rng().range(0, 100) > 85;
    if (omochi) omochi->show(isShowOmochiAndChikuwa, false);
    if (omochi && isShowOmochiAndChikuwa) {
        render->setEnabled(false);
    } else {
        chikuwaStartAnime(rng().pick(slow));
    }
}

void field_chikuwa::userClickHasFood() {
    if (std::exchange(isShowOmochiAndChikuwa, false)) {
        render->setEnabled(true);
        if (omochi) omochi->show(false, true);
    }
    isEmpty = false;
    stopAnime();
}

void field_chikuwa::chikuwaStartAnime(const chikuwaAnimeSetting& setting) {
    if (std::exchange(isAnime, true)) return;
    anim->setBool(idleParameter, false);
    setting.showOn(*this, contentsType::chikuwa);
    if (setting.endTime > 0) {
        endAnimationCorutine = run(after(setting.endTime, [this] { standIdle(); }));
    }
}

void field_chikuwa::stopAnime() {
    standIdle();
    startCikuwaAnimeCorutine();
}

void field_chikuwa::startCikuwaAnimeCorutine() {
    endAnimationCorutine.stop();
    chikuwaAnimeCorutine.stop();
    // The list is chosen when the 20 seconds are up, so it follows the plates as they are then.
    // Stopping the old timers first leaves a single pick pending.
    chikuwaAnimeCorutine =
        run(after(20, [this] { chikuwaStartAnime(rng().pick(isEmpty ? slow : other)); }));
}

void field_chikuwa::standIdle() {
    _stopAnime(idleSprite);
    anim->setBool(idleParameter, true);
    isAnime = false;
}

}  // namespace poyorin
