/*
 * Runs the offer that the purchase pop-ups share. `createContents` picks the ware by id, fills in
 * the texts and hands the object to the frame; after that `onUpdate` keeps the coins and the offer
 * current until the ware is owned. A subclass decides in `clickBuyBtn` which of the protected
 * steps a tap takes.
 */
#include "ui/popups/StorePopUp.h"

#include "core/data/tables.h"
#include "core/gameManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/popups/popUp.h"

namespace poyorin {

StorePopUp::StorePopUp(contentsType kind, std::vector<poyorinLangs::Key> labels)
    : ware_{kind}, LangData(std::move(labels)) {}

void StorePopUp::onCreate() {
    popUpContents::onCreate();
    buyBtn->onClick.add(this, &StorePopUp::clickBuyBtn);
}

// Coins still arrive while the pop-up is open: from the box, or for a goal that a purchase reached.
void StorePopUp::onUpdate() {
    popUp->showMoney();
    // Coins no longer matter to an owned ware, and `payAndSet` redraws the offer itself when the
    // purchase is made.
    if (!ware_.isOwned()) showOffer();
}

void StorePopUp::createContents(int key) {
    ware_.id = key;
    describe(ware_.name(), ware_.description(), ware_.icon());
    priceTxt->text = withThousands(itemPrice());
    showOffer();
    popUp->init(object(), !ware_.isOwned());
}

void StorePopUp::showOffer() {
    const bool isPutAway = isPlaceable() && mySituation() == itemSituation::DISABLE;
    // A toy that was put away is saved as DISABLE but wears the BUY face, the same one it had
    // between being bought and first being placed.
    changeBtnState(isPutAway ? itemSituation::BUY : mySituation());
    buyBtn->interactable = offersAction();

    const bool isTooDear = !ware_.isOwned() && !ware_.isAffordable();
    // This has to follow `changeBtnState`, which would otherwise put the situation's own sprite
    // back over it.
    if (isTooDear) buyBtnSprite->sprite = tooDearSprite;
    notEnoughCoins->setActive(isTooDear);
    priceTxt->color = priceColors.of(ware_);
    priceTxt->object().setActive(!ware_.isOwned());
}

void StorePopUp::changeBtnState(itemSituation display) {
    // A situation without a sprite leaves both the picture and the label as they were.
    if (!hasIndex(mySituationSprite, int(display))) return;
    buyBtnSprite->sprite = mySituationSprite[std::size_t(display)];
    buyBtnTxt->text = LangData.at(std::size_t(display)).load();
}

void StorePopUp::payAndSet(itemSituation state) {
    ware_.setSituation(state);
    gameManager::instance->addAndShowMoney(-itemPrice(), false);
    popUp->showMoney();
    showOffer();
}

void StorePopUp::togglePlacing() {
    const bool isOut = mySituation() == itemSituation::SET;
    ware_.setSituation(isOut ? itemSituation::DISABLE : itemSituation::SET);
}

void StorePopUp::closeAndReport() {
    closePopUp();
    tapBuyBtn();
}

}  // namespace poyorin
