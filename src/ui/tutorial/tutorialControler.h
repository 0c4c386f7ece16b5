#pragma once

#include "VornelliLangManager/loaders/langResoucesLoader.h"
#include "core/data/tables.h"
#include "core/poyorinLangs.h"
#include "ui/comments/commentTables.h"
#include "ui/dialog/AndroidBackBtn.h"
#include "ui/tutorial/TutorialListener.h"

namespace poyorin {

/// The tutorial's pages, which follow the first story, and its hints in the comment ticker.
class tutorialControler : public TutorialListener, public IAndroidBackBtn {
public:
    Ref<Object> bgObj;
    Ref<Button> nextBtn;
    Ref<Text> nextTxt;
    /// What the button says on the last page.
    poyorinLangs::Key lastPageLine{};
    Ref<Image> imgRdr;
    /// The text beside a picture, and the one for a page without.
    Ref<Text> txtRdr;
    Ref<Text> txtRdr_big;
    /// Reads "2 / 5".
    Ref<Text> pageNumber;
    /// The icons of the hints.
    std::vector<SpriteRef> sprites;

    /// The back key: a page back, and from the first page out.
    void Close() override { turnTo(pageCounter - 1); }

private:
    /// The rows of the hint table.
    enum class Hint { welcome, firstPlate, secondPlate, bought, placed, farewell };

    void onCreate() override;
    void onStart() override;
    void onEnable() override;
    /// Also on the way out; the back key would otherwise go on closing a page that is gone.
    void onDisable() override;
    void tutorialEvent(tutorialType type, int count) override;

    void openPages();
    void turnTo(int page);
    void showPage(const TutorialRow& row);
    void plateRanEmpty();
    void cushionPlaced();
    void say(Hint hint);

    Vornelli::lang::langResoucesLoader<comment_tutorial> comment{"commentTutorial"};
    Vornelli::lang::langResoucesLoader<poyorin::tutorial_state> tutorial_state{"tutorial"};
    int pageCounter = -1;
    std::string currentImgName;
    /// Plates that have run empty since the game was started.
    int noGohan = 0;
};

}  // namespace poyorin
