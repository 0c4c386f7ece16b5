#pragma once

#include "VornelliLangManager/loaders/langStringAryLoader.h"
#include "core/Game.h"
#include "core/poyorinLangs.h"

namespace poyorin {

class storyBord_view;

/// The comic viewer. Game time stands still while it is shown.
class storyBord : public Component {
public:
    Ref<Object> backBtnObj;
    Ref<Button> backBtn;
    Ref<Button> shareBtn;
    Ref<Text> shareBtnTxt;
    Ref<Animator> shareAnim;
    Ref<storyBord_view> storyView;

    void setStoryAndShow(int id);
    void close();
    /// The button stays away once the player has both shared and reviewed the game.
    void shareBtnSetActive(bool isShow) const;

private:
    void onCreate() override;
    void onEnable() override;
    void clickShareBtn();
    void addSkipButton();

    Vornelli::lang::langStringAryLoader shareTxts{poyorinLangs::STORY_BORD_SHARE};
    Ref<Object> skipButton_;
};

}  // namespace poyorin
