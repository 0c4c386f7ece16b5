#include "ui/popups/createItemPopUpFor2.h"

#include <utility>

#include "core/data/dataManager.h"
#include "field/fieldSean.h"
#include "ui/dialog/yesNobox.h"

namespace poyorin {
namespace {

namespace label = poyorinLangs::POP_UP;

bool ownsOutdoorToy() {
    return std::ranges::any_of(dataManager::instance->itemState->param, [](const ToyRow& toy) {
        return toy.inOrOut == ToyRow::outdoor && Ware{contentsType::item, toy.sprite}.isOwned();
    });
}

}  // namespace

createItemPopUpFor2::createItemPopUpFor2()
    : StorePopUp(contentsType::item2, {label::BUY, label::SET, label::HAS, label::HAS}) {}

const GoodsRow& createItemPopUpFor2::row() const {
    return dataManager::instance->itemStateFor2->row(itemID());
}

bool createItemPopUpFor2::offersAction() const {
    return isPlaceable() ? mySituation() != itemSituation::SET : !ware().isOwned();
}

void createItemPopUpFor2::clickBuyBtn() {
    if (itemPrice() == 0) return;
    if (ware().isOwned()) {
        if (!isPlaceable()) return tapBuyBtn();
        togglePlacing();
        closeAndReport();
    } else if (!ware().isAffordable()) {
        closeAndReport();
    } else {
        buy();
    }
}

void createItemPopUpFor2::buy() {
    const int tableCount = dataManager::instance->saveObj.tableCount;
    if (row().type == GoodsRow::table && row().count > tableCount + 1) {
        yesNobox::instance->tell(poyorinLangs::PLEASE_BUY_PREVIOUS.load());
    } else if (row().type == GoodsRow::expansion && row().count == 1 && !ownsOutdoorToy()) {
        yesNobox::instance->ask(poyorinLangs::CAN_YOU_BUY_OUT,
                                [self = Ref<createItemPopUpFor2>(this)] { self->buyFromDialog(); });
    } else {
        payAndSet(isPlaceable() ? itemSituation::BUY : itemSituation::DISABLE);
        closeAndReport();
    }
}

// The store answers with a message in the same dialog, which has to close first. The wait runs on
// the field, since the back key may hide the pop-up meanwhile.
void createItemPopUpFor2::buyFromDialog() {
    payAndSet(itemSituation::DISABLE);
    isReportDue_ = true;
    fieldSean::instance->run(fieldSean::delay(
        0.1, [self = Ref<createItemPopUpFor2>(this)] { self->reportPurchaseFromDialog(); }));
}

void createItemPopUpFor2::reportPurchaseFromDialog() {
    if (!std::exchange(isReportDue_, false)) return;
    tapBuyBtn();
    closePopUp();
}

// A pause saves, and must not save an expansion that is paid for and not applied.
void createItemPopUpFor2::onPause(bool paused) {
    if (paused) reportPurchaseFromDialog();
}

}  // namespace poyorin
