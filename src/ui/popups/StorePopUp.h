#pragma once

#include "core/poyorinLangs.h"
#include "ui/popups/popUpContents.h"
#include "ui/store/PriceColors.h"
#include "ui/store/Ware.h"

namespace poyorin {

/// What the toy, goods and food pop-ups share: a price and one action button. The button changes
/// the thing's saved situation and takes the coins; the panels do the rest on `tapBuyBtn`.
class StorePopUp : public popUpContents {
public:
    Ref<Text> priceTxt;
    PriceColors priceColors;
    /// Shown while the thing costs more than the player has.
    Ref<Object> notEnoughCoins;
    Ref<Button> buyBtn;
    Ref<Text> buyBtnTxt;
    Ref<Image> buyBtnSprite;
    /// The button's faces by situation, and its face while the coins fall short.
    std::vector<SpriteRef> mySituationSprite;
    SpriteRef tooDearSprite;
    Event<> tapBuyBtn;

    const Ware& ware() const { return ware_; }
    int itemID() const { return ware_.id; }
    int itemPrice() const { return ware_.price(); }
    itemSituation mySituation() const { return ware_.situation(); }

    void createContents(int key) override;
    virtual void clickBuyBtn() = 0;

protected:
    /// `labels` are the button's, by situation.
    StorePopUp(contentsType kind, std::vector<poyorinLangs::Key> labels);

    /// It can be put away and out again, rather than only owned.
    virtual bool isPlaceable() const = 0;
    virtual bool offersAction() const { return !ware_.isOwned(); }

    void payAndSet(itemSituation state);
    /// Puts an owned thing out, or away when it is out.
    void togglePlacing();
    void closeAndReport();

private:
    void onCreate() override;
    void onUpdate() override;
    void changeBtnState(itemSituation display);
    void showOffer();

    Ware ware_;
    std::vector<poyorinLangs::Key> LangData;
};

}  // namespace poyorin
