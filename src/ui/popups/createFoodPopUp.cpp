#include "ui/popups/createFoodPopUp.h"

namespace poyorin {

namespace label = poyorinLangs::POP_UP;

createFoodPopUp::createFoodPopUp()
    : StorePopUp(contentsType::food, {label::BUY, label::HAS, label::HAS, label::HAS}) {}

void createFoodPopUp::clickBuyBtn() {
    if (ware().price() == 0 || ware().isOwned()) return;
    if (!ware().isAffordable()) return closeAndReport();
    payAndSet(itemSituation::DISABLE);
    tapBuyBtn();
}

}  // namespace poyorin
