/*
 * Lists the stories, opens them behind a black fade and reports a finished visit to the level
 * goal. Saved entries decide which icons are unlocked, and opening a story clears its new flag
 * through newEvent, which returns to this panel. The report waits until the list is closed, by
 * close or by onUpdate noticing that it is hidden, and isCountDue_ links the two ways.
 */
#include "ui/story/storyPanel.h"

#include "core/data/dataManager.h"
#include "core/gameManager.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/story/Stories.h"
#include "ui/story/storyBord.h"

namespace poyorin {
namespace {

constexpr double fadeInterval = 0.02;
// Opacity per second: a frame time of 0.016 changes it by 0.048 a step, so a full fade takes 21
// steps.
constexpr float fadeSpeed = 3;

bool hasUnreadStory() {
    const OwnedMap& stories = dataManager::instance->saveObj.hasStory;
    return std::any_of(stories.begin(), stories.end(), [](auto story) { return story.second; });
}

}  // namespace

void storyPanel::showStory(int storyID) {
    // The black view takes every tap, so a second call can only be a repeat of the first.
    if (!fade_.isRunning()) fade_ = run(fadeToStory(storyID));
}

void storyPanel::close() {
    menuPanel::close();
    countStory();
}

// The back key hides the panel through the switcher, without a call of `close`.
void storyPanel::onUpdate() {
    if (isCountDue_ && !wrap->isActive()) countStory();
}

void storyPanel::countStory() {
    // Cleared first, so that onUpdate does not count the same visit again after close has done so.
    isCountDue_ = false;
    // With nothing left to read, a story that missed its count would block the level for good.
    if (std::exchange(isNewStory, false) || !hasUnreadStory()) {
        dataManager::instance->checkLevelUp(levelDataGoal::story, 1, true);
    }
}

void storyPanel::onCreate() {
    menuPanel::onCreate();
    totalStoryCount->text = withThousands(std::ssize(icons));
    for (int id = 0; const auto& icon : icons) {
        icon->myID = id++;
        icon->tapIcon.add(this, &storyPanel::clickIcon);
    }
    gameManager::instance->newEvent.add(this, &storyPanel::newIconEvent);
    inner->myOnEnable.add(this, &storyPanel::myOnEnable);
}

void storyPanel::myOnEnable() {
    isCountDue_ = true;
    const OwnedMap& stories = dataManager::instance->saveObj.hasStory;
    // Read and unread stories both count, since the size of the map ignores the flags.
    getStoryCount->text = withThousands(std::ssize(stories));
    for (const auto& [id, isNew] : stories) unlockIcon(id, isNew);
    dataManager::instance->unloadSprite();
}

void storyPanel::newIconEvent(contentsType kind, int id, bool isShow) {
    if (kind != contentsType::story) return;
    if (isShow) return unlockIcon(id, true);
    // Keeps the entry, so the story stays unlocked and merely stops being unread.
    dataManager::instance->saveObj.hasStory[id] = false;
    if (hasIndex(icons, id)) icons[std::size_t(id)]->removeNewBadges();
}

void storyPanel::unlockIcon(int id, bool isNew) const {
    if (!hasIndex(icons, id)) return;
    storyPanelIcons& icon = *icons[std::size_t(id)];
    // The picture is loaded only when revealOnce reports true, which spares the other icons a load
    // on each opening.
    if (icon.revealOnce(isNew)) icon.ItemSprite->sprite = storyIcon(id);
}

Routine storyPanel::fadeToStory(int storyID) {
    isNewStory = false;
    blackView->color.a = 0;
    blackView->object().setActive(true);
    while (blackView->color.a < 1) {
        co_await seconds(fadeInterval);
        blackView->color.a = std::min(blackView->color.a + fadeSpeed * frameTime(), 1.0F);
    }

    // Runs at full black, so the change of screen is not seen. It also needs the unread flag, as
    // does the next line, so newEvent may clear it only after both.
    storyBord->setStoryAndShow(storyID);
    isNewStory = isUnreadStory(storyID);
    if (isNewStory) gameManager::instance->newEvent(contentsType::story, storyID, false);
    co_await seconds(0.1);

    while (blackView->color.a > 0) {
        co_await seconds(fadeInterval);
        blackView->color.a = std::max(blackView->color.a - fadeSpeed * frameTime(), 0.0F);
    }
    // An active view would go on taking taps even when fully transparent.
    blackView->object().setActive(false);
}

}  // namespace poyorin
