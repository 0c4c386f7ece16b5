/*
 * Starts flyers from two buttons and keeps those buttons in step with the save data. A free flyer
 * goes from freeBtnClick() through the video and a short pause to launch(), a ticket flyer from
 * buyBtnClick() through buyClickStartCountDown() to the same place. The cool-down lives in the
 * save data, and innerUpdate() copies it to the screen while the panel is open.
 */
#include "ui/flyers/flyerPanel.h"

#include "VornelliMediationCore/VornelliMediation.h"
#include "core/data/dataManager.h"
#include "core/gameManager.h"
#include "engine/assets/KeyValueStore.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "field/fieldSean.h"
#include "social/NativeMessenger.h"
#include "ui/call/clickAddChara.h"
#include "ui/comments/commentManager.h"
#include "ui/dialog/yesNobox.h"
#include "ui/flyers/flyerAnime.h"

namespace poyorin {
namespace {

using Vornelli::Mediation::VornelliMediation;
namespace words = poyorinLangs::FLYER_PANEL;

constexpr double nowCheckVideoAdWaitTime = 0.5;
/// Lets the video leave the screen before the overlay comes.
constexpr double pauseAfterVideo = 0.3;
/// What a count-down reads in its very last second.
constexpr int lastStep = -2;

// A reference into the save data, so writing through it changes what the next save stores.
int& coolDown() {
    return dataManager::instance->systemSaveObj.freeFlayerTime;
}

int& tickets() {
    return dataManager::instance->saveObj.buyFlyerCount;
}

void loadVideo() {
    if (const auto video = VornelliMediation::RewardBasedVideo()) video->LoadAd();
}

bool isVideoLoaded() {
    const auto video = VornelliMediation::RewardBasedVideo();
    return video && video->IsLoaded();
}

bool drawsNobodyNew() {
    const saveData& save = dataManager::instance->saveObj;
    return save.setPositionCanDoCharaID.size() == 1 && !save.hasItem.empty();
}

}  // namespace

void flyerPanel::onCreate() {
    menuPanel::onCreate();
    freeBtn->onClick.add(this, &flyerPanel::freeBtnClick);
    buyBtn->onClick.add(this, &flyerPanel::buyBtnClick);
    // The buy button stays in its loading state until the panel opens and showBuyTxt() releases
    // it.
    nowLoadingSetActiveBuyBtn(true);
    inner->myOnEnable.add(this, &flyerPanel::innerOnEnable);
    inner->myUpdate.add(this, &flyerPanel::innerUpdate);
    loadVideo();
}

void flyerPanel::onStart() {
    if (coolDown() > 0) countDownObjEnable(true);
}

void flyerPanel::innerOnEnable() {
    loadVideo();
    if (coolDown() <= 0) {
        nowLoadingSetActiveFreeBtn(false);
        countDownObjEnable(false);
        // This has to come last: the two calls above enable the free button, and the loading mark
        // is refused while the count-down is active.
        checkForVideo();
    }
    showBuyTxt();
}

void flyerPanel::checkForVideo() {
    videoCheck_.stop();
    if (!isVideoLoaded()) videoCheck_ = run(waitForVideo());
}

void flyerPanel::innerUpdate() {
    // The text is rewritten only when the value changes. A value of 0 is still shown; one below
    // it, other than lastStep, ends the count-down.
    if (!countDownObjActive || coolDown() == lastStep || coolDown() == currentFlyerTime) return;
    currentFlyerTime = coolDown();
    timeTxt->text = gameManager::secondToTimeFormat(currentFlyerTime);
    if (currentFlyerTime < 0) countDownObjEnable(false);
}

Routine flyerPanel::waitForVideo() {
    nowLoadingSetActiveFreeBtn(true);
    while (!isVideoLoaded()) co_await seconds(nowCheckVideoAdWaitTime);
    nowLoadingSetActiveFreeBtn(false);
}

void flyerPanel::freeBtnClick() {
    if (isFlyerUnderWay()) return;
    if (app().isNetworkReachable()) {
        startIfWanted(&flyerPanel::freeShowVideo);
    } else {
        NativeMessenger::ShowAlert(poyorinLangs::INTERNET_STATE::NO_CONNECT.load());
    }
}

void flyerPanel::buyBtnClick() {
    if (tickets() < 1 || isFlyerUnderWay()) return;
    // Until the player has once agreed to use a ticket, the question below replaces the warnings
    // of startIfWanted(). A No stores nothing, so the next tap asks again.
    if (keyValueStore().hasKey(buyFriyerFirstPrfx)) {
        startIfWanted(&flyerPanel::buyClickStartCountDown);
        return;
    }
    const Action onYes = [this] {
        buyClickStartCountDown();
        keyValueStore().setInt(buyFriyerFirstPrfx, 1);
    };
    yesNobox::instance->ask(words::FREE_TIME, onYes, words::FREE_TIME_BTN_USE,
                            words::FREE_TIME_BTN_NOT_USE);
}

bool flyerPanel::isFlyerUnderWay() const {
    // The second half covers the pause between a paid-out video and launch(), when a tap could
    // otherwise start another flyer.
    return clickAddCharaBtn->isStartAutoSpown || freeFlyerStart_.isRunning();
}

void flyerPanel::startIfWanted(void (flyerPanel::*start)()) {
    const Action onYes = [this, start] { (this->*start)(); };
    // At most one warning is shown, and the first that applies wins. A No starts nothing.
    if (drawsNobodyNew()) {
        yesNobox::instance->ask(words::NOT_COME_REA_CHARA, onYes);
    } else if (fieldSean::instance->isSoonMaxChara()) {
        yesNobox::instance->ask(words::MAX_CHARA, onYes, words::MAX_CHARA_BTN_YES,
                                words::MAX_CHARA_BTN_NO);
    } else {
        onYes();
    }
}

void flyerPanel::freeShowVideo() {
    freeBtn->interactable = false;
    // The callback holds a Ref and tests it, since the panel may be gone by the time the video
    // reports back.
    VornelliMediation::RewardBasedVideo()->ShowRewardBasedVideoAd(
        [self = Ref<flyerPanel>(this)](const auto& reward) {
            if (!self) return;
            self->freeBtn->interactable = true;
            if (reward) {
                self->freeFlyerStart_ = self->run(self->startFreeFlyerShortly());
            } else {
                // The next video is only on its way, and a tap before it comes would show nothing.
                self->checkForVideo();
            }
        });
}

Routine flyerPanel::startFreeFlyerShortly() {
    co_await seconds(pauseAfterVideo);
    launch(flyerType::free);
}

void flyerPanel::buyClickStartCountDown() {
    // A video may have paid out while the question was open.
    if (tickets() < 1 || isFlyerUnderWay()) return;
    --tickets();
    // Its count-down is written at once, and a crash must not leave the ticket unspent beside it.
    dataManager::instance->save();
    launch(flyerType::buy);
}

void flyerPanel::launch(flyerType kind) {
    // The player may have closed the panel during the pause after the video.
    if (wrap->isActiveSelf()) close();
    startCountDown(kind);
    flyerAnime->startAnime(kind, true);
    commentManager::instance->showEvent(commentEvent::flyerStart, contentsType::flyer, 0);
}

void flyerPanel::startCountDown(flyerType kind) {
    if (kind == flyerType::free) {
        // countDownObjEnable() reads coolDown() for its first text, so the cool-down is started
        // before it. A ticket flyer leaves the cool-down alone.
        gameManager::instance->flyerCountDown(gameManager::fullDuration);
        countDownObjEnable(true);
    }
    clickAddCharaBtn->startCountDown(kind);
}

void flyerPanel::countDownObjEnable(bool isEnable) {
    countDownObjActive = isEnable;
    countDownGameObj->setActive(isEnable);
    freeBtn->interactable = !isEnable;
    if (isEnable) {
        currentFlyerTime = coolDown();
        timeTxt->text = gameManager::secondToTimeFormat(currentFlyerTime);
    } else {
        // Switching off also wipes the stored cool-down, so call it with false only when that has
        // run out.
        coolDown() = 0;
    }
}

void flyerPanel::nowLoadingSetActiveFreeBtn(bool isShow) {
    if (isShow && countDownObjActive) return;
    freeBtnNowLoading->setActive(isShow);
    freeBtn->interactable = !isShow;
}

void flyerPanel::nowLoadingSetActiveBuyBtn(bool isShow) {
    buyBtnNowLoading->setActive(isShow);
    buyBtnTxt->object().setActive(!isShow);
    buyBtn->interactable = !isShow;
}

void flyerPanel::showBuyTxt() {
    // This enables the buy button, so the case without tickets has to disable it afterwards.
    nowLoadingSetActiveBuyBtn(false);
    if (tickets() > 0) {
        buyBtnTxt->text =
            words::BUY_BTN_BEFORE.load() + withThousands(tickets()) + words::BUY_BTN_LAST.load();
    } else {
        buyBtnTxt->text = noTicketsLine.load();
        buyBtn->interactable = false;
    }
}

}  // namespace poyorin
