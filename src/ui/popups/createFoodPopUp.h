#pragma once

#include "ui/popups/StorePopUp.h"

namespace poyorin {

/// A food's pop-up.
class createFoodPopUp : public StorePopUp {
public:
    createFoodPopUp();

    int foodID() const { return itemID(); }
    void clickBuyBtn() override;

private:
    bool isPlaceable() const override { return false; }
};

}  // namespace poyorin
