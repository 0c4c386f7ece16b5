#pragma once

#include "ui/popups/popUpContents.h"

namespace poyorin {

/// A character's pop-up, which may offer coins, once, for sharing a comic.
class createCharaPopUp : public popUpContents {
public:
    Ref<Button> shareBtn;
    Ref<Text> shareBtnTxt;
    /// The toy that draws the character.
    Ref<Image> toySprite;
    Ref<Text> toyTxt;

    void createContents(int key) override;
    void clickShareBtn();
    /// Pays for a share of this character's comic. By then the pop-up may show another.
    void callBack(int sharedChara);

private:
    void onCreate() override;
    void showFavouriteToy() const;
    void showShareOffer();

    int charaKey = -1;
};

}  // namespace poyorin
