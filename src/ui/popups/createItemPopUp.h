#pragma once

#include "ui/popups/StorePopUp.h"

namespace poyorin {

/// A toy's pop-up: buys it, then places it and puts it away.
class createItemPopUp : public StorePopUp {
public:
    struct CharaIcon {
        Ref<Image> wrap;
        Ref<Image> chara;
    };

    Ref<Text> inOrOutSideTxt;
    Ref<Image> inOrOutSideSprite;
    /// The slots for the characters who play with the toy, in a scroll view.
    std::vector<CharaIcon> chara;
    Ref<ScrollView> charaRect;
    /// A slot's frame for a character who has been met, and for one who has not.
    SpriteRef iconSprite;
    SpriteRef charaDefaultSprite;

    createItemPopUp();

    void createContents(int key) override;
    void clickBuyBtn() override;

private:
    bool isPlaceable() const override { return true; }
    bool offersAction() const override { return true; }
    bool isOutdoor() const;
    void showPlayers(const std::vector<int>& playCharaID);
    void showPlayer(const CharaIcon& slot, int charaID) const;
    void buy();
};

}  // namespace poyorin
