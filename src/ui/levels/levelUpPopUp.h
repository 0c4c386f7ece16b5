#pragma once

#include "core/data/tables.h"
#include "core/poyorinLangs.h"
#include "ui/dialog/AndroidBackBtn.h"

namespace poyorin {

/// Announces a completed level and its rewards, with game time stopped.
class levelUpPopUp : public Component, public IAndroidBackBtn {
public:
    Ref<Text> clearGoalTxt;
    /// A place for each reward, with its text and its picture.
    std::vector<Ref<Object>> showGoalObj;
    std::vector<Ref<Text>> showGoalTxt;
    std::vector<Ref<Image>> showGoalPicture;
    /// Plays "showPopUp".
    Ref<Animator> anim;
    Ref<Button> close;
    Ref<Object> bg;
    Ref<Button> storyBtn;
    Ref<Text> storyBtnTxt;
    /// What the story button says before the last level.
    poyorinLangs::Key readStoryLine{};
    /// The headline that was shown last.
    std::string shareTxt;

    /// Opens the pop-up for a closing row of the level table.
    void init(int level);
    void setContents(const LevelRow& row);
    void show();
    /// May go on to offer coins for a share or a review.
    void hidePopUp();
    void clickStoryBtn();
    /// The close button, and the back key once that button is there.
    void Close() override;

    /// For the pop-up's animations to call.
    void endStartAnime() const;
    void endAnime();

private:
    void onCreate() override;
    void onEnable() override { AndroidBackBtn::Add(this); }
    void onDisable() override { AndroidBackBtn::Remove(this); }
    void offerStory(int id, bool isLastLevel);

    /// The story among the rewards; 0 for none.
    int storyID = 0;
};

/// Pairs a button with the pop-up, and does nothing itself.
class clickLevelBtn : public Component {
public:
    Ref<levelUpPopUp> popUp;
    Ref<Button> btn;
};

}  // namespace poyorin
