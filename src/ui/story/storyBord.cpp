/*
 * Frames the comic viewer: it pauses the game, starts the music and shows the board, while
 * storyBord_view handles the pages. Every way out, be it the back button, the share button, the
 * skip button or a story that is not found, runs through close, which undoes the pause and the
 * music.
 */
#include "ui/story/storyBord.h"

#include "core/data/dataManager.h"
#include "core/gameManager.h"
#include "core/sound/soundManager.h"
#include "engine/graphics/Animator.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "social/analytics/Analytics.h"
#include "ui/story/Stories.h"
#include "ui/story/storyBord_view.h"

namespace poyorin {

void storyBord::setStoryAndShow(int id) {
    storyBord_view::playOpeningMusic(id);
    // Must run while the story still counts as unread, which is why storyPanel clears that flag
    // only after this call. The hidden button returns when the view reaches the last page.
    backBtnObj->setActive(!isUnreadStory(id));
    object().setActive(true);
    gameManager::instance->stopTime(true);
    // The board is already active and the game paused here, so a missing story needs the full
    // close.
    if (!storyView->setStoryAndShow(id)) return close();
    if (!dataManager::instance->saveObj.finishFirstStory) addSkipButton();
}

void storyBord::close() {
    if (skipButton_) skipButton_->destroy();
    gameManager::instance->stopTime(false);
    shareBtnSetActive(false);
    object().setActive(false);
    dataManager::instance->unloadSprite();
    soundManager::instance->StopBgm2();
    gameManager::instance->tutorial(tutorialType::finishFirstStory, 0);
}

void storyBord::shareBtnSetActive(bool isShow) const {
    const saveData& save = dataManager::instance->saveObj;
    shareAnim->setBool("showShareBtn", isShow && !(save.endSocialShare && save.endReview));
}

void storyBord::onCreate() {
    backBtn->onClick.add(this, &storyBord::close);
    shareBtn->onClick.add(this, &storyBord::clickShareBtn);
}

void storyBord::onEnable() {
    const saveData& save = dataManager::instance->saveObj;
    if (save.endSocialShare && save.endReview) return;
    // Text 0 invites to share and text 1 to review, matching the order in clickShareBtn.
    shareBtnTxt->text = shareTxts.load().at(save.endSocialShare ? 1 : 0);
}

void storyBord::clickShareBtn() {
    // The callback may outlive the board, so it holds a Ref and tests it before use.
    const Action hideButton = [self = Ref<storyBord>(this)] {
        if (self) self->shareBtnSetActive(false);
    };
    const saveData& save = dataManager::instance->saveObj;
    if (!save.endSocialShare) {
        gameManager::instance->socialShareChoser(hideButton);
    } else if (!save.endReview) {
        gameManager::instance->hyoukaChoser(hideButton);
    }
    close();
}

void storyBord::addSkipButton() {
    if (findWithTag("afterReadBtn")) return;
    const Template build = assets().findTemplate("other/tutorial/afterReadBtn");
    skipButton_ = instantiate(build, &object());
    skipButton_->getBelow<Button>()->onClick.add(this, [this] {
        Analytics::firstStorySkip();
        close();
    });
}

}  // namespace poyorin
