/*
 * Counts taps on the call button and calls a character once the bar has been filled. A flyer, free
 * or bought, taps through the same add() from a routine until its count-down runs out. A full
 * field stops both kinds of tap, and a second routine then watches for room. The clocks live in
 * the saved data, so a count-down can resume when the component is created.
 */
#include "ui/call/clickAddChara.h"

#include "core/data/dataManager.h"
#include "core/gameManager.h"
#include "core/poyorinLangs.h"
#include "core/sound/soundManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "field/fieldSean.h"
#include "social/NativeMessenger.h"
#include "ui/call/flipThrough.h"
#include "ui/call/miniObj_clickAddChara.h"

namespace poyorin {
namespace {

constexpr float flyerScale = 1.3F;
/// What a count-down reads in its very last second.
constexpr int lastStep = -2;
constexpr double fullFieldCheckInterval = 3;
/// A flyer keeps a full field at its limit, and the toast must not return with every free place.
constexpr int fewestFullFieldChecks = 14;

}  // namespace

void clickAddChara::onCreate() {
    // The resting look is recorded before a resumed count-down below can change it;
    // endSetAddCharaContObj() restores it.
    defaultSprite = addCharaBtnRender->sprite;
    rectDefaultSize = addCharaBtnRender->object().frame.size;
    restingTint_ = addCharaBtn->disabledTint;
    addCharaBtn->onClick.add(this, &clickAddChara::add);
    setUpBar(fieldSean::instance->CharaSpownMaxClickCount());
    progressBarParent->setActive(false);

    const systemData& clocks = dataManager::instance->systemSaveObj;
    // Resuming skips startCountDown(), which would set the clock back to its full duration. The
    // free flyer goes first if both clocks have time left.
    if (clocks.freeAddCharaTime > 0) {
        showCountDownObj(flyerType::free);
    } else if (clocks.buyAddCharaTime > 0) {
        showCountDownObj(flyerType::buy);
    }
}

void clickAddChara::add() {
    if (fieldSean::instance->isCharaMax()) {
        // One watcher at a time; otherwise each automatic tap on a full field would show the toast
        // again.
        if (!fullField_.isRunning()) fullField_ = run(followFullField());
        return;
    }
    progressBarParent->setActive(true);
    addCountAndMoveBar(++clickCount);
    // The count must pass the maximum: with maxHelth at 10, the eleventh tap calls the character.
    if (clickCount > maxHelth) callCharacter();
}

void clickAddChara::callCharacter() {
    clickCount = 0;
    progressBarParent->setActive(false);
    const auto called = fieldSean::instance->outSideSpownChara();
    miniObj->setCharaID(called.charaID, called.isNew);
    soundManager::instance->PlaySe("add_poyorin", soundManger_clipState::SE_PRELOAD);
}

void clickAddChara::startCountDown(flyerType type) {
    // First, or the tapping would take what is left of the last count-down for this one's end.
    gameManager::instance->addCharaCountDown(type, gameManager::fullDuration);
    showCountDownObj(type);
    addCharaBtn->interactable = false;
}

void clickAddChara::showCountDownObj(flyerType type) {
    const bool isFree = type == flyerType::free;
    flyer_ = type;
    flyerBtn->interactable = false;
    // The button is busy rather than out of order, so it keeps its colours.
    addCharaBtn->disabledTint = Color{};
    // Scaled from the recorded size rather than the current one, so repeated calls do not keep
    // enlarging the button.
    addCharaBtnRender->object().sized(rectDefaultSize * flyerScale);
    // Two animations would otherwise compete for the same sprite.
    ringing_.stop();
    ringing_ = run(flipThrough(addCharaBtnRender, isFree ? freeAutoClcikSprite : buyAutoClcikSprite,
                               btnAnimateTime));
    showFlyerTexts(true);
    currentAddCharaTime = flyerTimeLeft();
    timeTxt->text = gameManager::secondToTimeFormat(currentAddCharaTime);
    // A loop that is already running reads flyer_ on each turn and follows the new flyer; a second
    // loop would double the taps.
    if (!isStartAutoSpown) run(tapAutomatically());
}

void clickAddChara::endSetAddCharaContObj() {
    addCharaBtn->interactable = true;
    addCharaBtn->disabledTint = restingTint_;
    showFlyerTexts(false);
    // Stopped before the sprite is restored, or the animation could replace it again.
    ringing_.stop();
    addCharaBtnRender->sprite = defaultSprite;
    addCharaBtnRender->object().sized(rectDefaultSize);
    dataManager::instance->systemSaveObj.buyAddCharaTime = 0;
    isStartAutoSpown = false;
    flyerBtn->interactable = true;
}

void clickAddChara::showFlyerTexts(bool isShown) {
    timeTxt->object().setActive(isShown);
    reaCharaUpTxt->object().setActive(isShown);
    callTxt->object().setActive(!isShown);
}

int clickAddChara::flyerTimeLeft() const {
    const systemData& clocks = dataManager::instance->systemSaveObj;
    return flyer_ == flyerType::free ? clocks.freeAddCharaTime : clocks.buyAddCharaTime;
}

Routine clickAddChara::tapAutomatically() {
    isStartAutoSpown = true;
    while (true) {
        const int timeLeft = flyerTimeLeft();
        // At 0 the loop taps and goes on, at -1 it taps once more and ends, and at -2 it ends
        // without a tap.
        if (timeLeft != lastStep) add();
        if (timeLeft < 0) break;
        if (timeLeft != currentAddCharaTime) {
            currentAddCharaTime = timeLeft;
            timeTxt->text = gameManager::secondToTimeFormat(timeLeft);
        }
        // Read anew on each turn, so a changed speed applies from the next wait.
        const double interval = gameManager::instance->AutoClickCharaAddSpeed();
        co_await seconds(interval);
    }
    endSetAddCharaContObj();
}

Routine clickAddChara::followFullField() {
    NativeMessenger::ShowToast(poyorinLangs::MAX_CHARA.load());
    for (int check = 1;; ++check) {
        const bool hasRoom = !fieldSean::instance->isCharaMax();
        addCharaBtn->interactable = hasRoom;
        flyerBtn->interactable = hasRoom;
        // The first check is immediate and the rest are 3 seconds apart, so the fourteenth, the
        // earliest that can end this, comes after about 39 seconds.
        if (hasRoom && check >= fewestFullFieldChecks) co_return;
        co_await seconds(fullFieldCheckInterval);
    }
}

}  // namespace poyorin
