/*
 * Sells a food and shows the coins from its row's `money` next to the shared offer.
 */
#include "ui/popups/createFoodPopUp.h"

#include "core/data/dataManager.h"
#include "engine/widgets/Text.h"

namespace poyorin {

namespace label = poyorinLangs::POP_UP;

createFoodPopUp::createFoodPopUp()
    : StorePopUp(contentsType::food, {label::BUY, label::HAS, label::HAS, label::HAS}) {}

void createFoodPopUp::createContents(int key) {
    StorePopUp::createContents(key);
    const int pay = dataManager::instance->foodState->row(key).money;
    payTxt->text = poyorinLangs::coinsText(pay);
}

// A tap without enough coins closes the pop-up and still reports; a purchase reports too but
// leaves the pop-up open.
void createFoodPopUp::clickBuyBtn() {
    if (itemPrice() == 0 || ware().isOwned()) return;
    if (!ware().isAffordable()) return closeAndReport();
    payAndSet(itemSituation::DISABLE);
    tapBuyBtn();
}

}  // namespace poyorin
