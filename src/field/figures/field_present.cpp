/*
 * Offers coins for a video, in a chain of steps: wait until one is loaded, ask on a tap, show it,
 * and pay if a reward comes back. The label must have been handed over through init() before the
 * payout, because give() moves and fills it.
 */
#include "field/figures/field_present.h"

#include "VornelliMediationCore/VornelliMediation.h"
#include "core/gameManager.h"
#include "core/poyorinLangs.h"
#include "engine/input/TapArea.h"
#include "field/ground.h"
#include "ui/dialog/yesNobox.h"

namespace poyorin {
namespace {

using Vornelli::Mediation::VornelliMediation;
using Vornelli::Mediation::VornelliReward;
namespace MOVIE = poyorinLangs::MOVIE;

std::string emphasisedCoins() {
    return fmt::format("<size=22>{}</size>",
                       poyorinLangs::coinsText(gameManager::instance->PresentGetMoney()));
}

}  // namespace

void field_present::init(Ref<Object> labelHolder, Ref<field_howGetMoney> label) {
    fieldGetMoneyWrap = labelHolder;
    fieldGetMoney = label;
}

void field_present::onCreate() {
    standAt(object(), object().position());
}

void field_present::onStart() {
    if (!VornelliMediation::RewardBasedVideo()->IsLoaded()) run(waitForVideo());
}

Routine field_present::waitForVideo() {
    // Neither touchable nor visible while waiting; the ad is requested once and then polled twice
    // a second.
    col->setEnabled(false);
    present->setActive(false);
    VornelliMediation::RewardBasedVideo()->LoadAd();
    while (!VornelliMediation::RewardBasedVideo()->IsLoaded()) co_await seconds(0.5);
    col->setEnabled(true);
    present->setActive(true);
}

void field_present::onTap() {
    // Stops further taps from opening the dialog again.
    col->setEnabled(false);
    const Ref<field_present> self = this;
    yesNobox& dialog = *yesNobox::instance;
    dialog.setText(
        fmt::format("{}\n{}\n{}", MOVIE::FIRST.load(), emphasisedCoins(), MOVIE::LAST.load()),
        MOVIE::YES.load(), MOVIE::NO.load());
    // Yes leads to the video, while no removes the box.
    dialog.setEvent([self] { self->showVideo(); }, [self] { self->object().destroy(); });
    dialog.setActive(true);
}

void field_present::showVideo() {
    VornelliMediation::RewardBasedVideo()->ShowRewardBasedVideoAd(
        [self = Ref<field_present>(this)](const std::optional<VornelliReward>& reward) {
            // The box may be gone when the callback arrives, and without a reward nothing is paid.
            if (self && reward) self->run(self->payOut());
        });
}

Routine field_present::payOut() {
    co_await seconds(0.5);
    yesNobox::instance->tell(fmt::format("{}\n{}", emphasisedCoins(), MOVIE::GET.load()));
    // Hides the picture only; its position is still used to place the label.
    present->setActive(false);
    give(gameManager::instance->PresentGetMoney(), *present);
    co_await seconds(1);
    // The whole object goes last, since this routine runs on it.
    object().destroy();
}

}  // namespace poyorin
