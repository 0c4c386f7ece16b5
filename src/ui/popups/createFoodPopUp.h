/*
 * Declares a ware that is bought once and then merely owned, so its button goes dead after the
 * purchase.
 */
#pragma once

#include "ui/popups/StorePopUp.h"

namespace poyorin {

/// A food's pop-up.
class createFoodPopUp : public StorePopUp {
public:
    Ref<Text> payTxt;

    createFoodPopUp();

    void createContents(int key) override;
    int foodID() const { return itemID(); }
    void clickBuyBtn() override;

private:
    bool isPlaceable() const override { return false; }
};

}  // namespace poyorin
