#pragma once

#include "core/data/tables.h"
#include "ui/popups/StorePopUp.h"

namespace poyorin {

/// The pop-up of a table, a wallpaper or a field expansion.
class createItemPopUpFor2 : public StorePopUp {
public:
    createItemPopUpFor2();

    const GoodsRow& row() const;
    void clickBuyBtn() override;

private:
    void onPause(bool paused) override;
    bool isPlaceable() const override { return row().type == GoodsRow::wallpaper; }
    bool offersAction() const override;
    void buy();
    void buyFromDialog();
    void reportPurchaseFromDialog();

    /// Paid for in the dialog, and the store has yet to hear of it.
    bool isReportDue_ = false;
};

}  // namespace poyorin
