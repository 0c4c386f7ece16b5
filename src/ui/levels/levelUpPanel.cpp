/*
 * Walks the level table, where the goals of a level stand in a run that ends with a `complete`
 * row, and maps each run to a page. A reached goal joins `reached_`, and `clearNextGoal`, tried on
 * every update, opens the panel and starts the animation once nothing is in the way. `finishClear`
 * then takes the goal off the queue, and `closeUnlessScrolled` may close the panel, which brings
 * the pop-up of a completed level. `lastWrapIndex` and `startLevelAry` describe the same level and
 * must move together.
 */
#include "ui/levels/levelUpPanel.h"

#include "core/data/dataManager.h"
#include "core/gameManager.h"
#include "engine/graphics/Animator.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "field/toys/field_itemManager.h"
#include "ui/levels/levelUpMenuContents.h"
#include "ui/levels/levelUpPopUp.h"
#include "ui/menu/animateMenuPanels.h"
#include "ui/popups/popUp.h"

namespace poyorin {
namespace {

constexpr int noPopUp = -1;

const status_level& levels() {
    return *dataManager::instance->levelState;
}

/// The row that closes the level of `row`, or the end of the table.
int closingRowFrom(int row) {
    while (levels().has(row) && levels().row(row).goal != levelDataGoal::complete) ++row;
    return row;
}

// False past the end of the table, which stops the search in `onCreate` after the last level.
bool isCompleted(int row) {
    return levels().has(row) && levels().row(row).level <= dataManager::instance->saveObj.nowLevel;
}

}  // namespace

void levelUpPanel::close() {
    if (isAnime) return;
    // Taking the row out of the save as it is read makes the pop-up appear once for each completed
    // level.
    const int owed = std::exchange(dataManager::instance->saveObj.showLevelUpStory, noPopUp);
    if (owed != noPopUp) levelUpPopUp->init(owed);
    menuPanel::close();
}

void levelUpPanel::myOnEnable() {
    isPutAside_ = false;
    // Filled anew each time, as the language may have changed.
    fillPages();
    scrollToPos(lastWrapIndex);

    const int pageCount = int(LevelIcons.size());
    // The pages around the current one appear at once and the rest follow one a frame. With 10
    // pages, page 4 shows 3 to 5, and page 0 shows 0 to 2. The last page, 9, is scrolled flush to
    // the end, so 7 and 8 come with it.
    const int first = lastWrapIndex - (lastWrapIndex < pageCount - 1 ? 1 : 2);
    for (int page = std::max(first, 0); page <= std::max(lastWrapIndex + 1, 2); ++page) {
        if (page < pageCount) LevelIcons[std::size_t(page)]->object().setActive(true);
    }
    run(revealPages());
    // `startLevelAry` is read anew at each tick, so the counts follow a level-up while the panel
    // is open.
    run(every(0.25, [this] { updateCounts(startLevelAry); }));
}

void levelUpPanel::myOnDisable() {
    stopAllRoutines();
    // The back key can cut the animation short. The goals then wait to be ticked off in turn, with
    // their stamps, until the player opens the panel or another goal opens it.
    if (isAnime && !reached_.empty()) {
        // The goal stays at the front of the queue and `clearState` will add the listener again.
        // One left here would make `finishClear` run twice and take off a second goal.
        if (const auto slot = slotOf(reached_.front())) slot->finishEvent.clear();
        isPutAside_ = true;
    }
    isAnime = false;
    scrollRect->horizontal = true;
    for (const auto& page : LevelIcons) page->object().setActive(false);
}

void levelUpPanel::scrollToPos(int page) const {
    // This much of the page before stays in view, to show that there is one.
    constexpr float peek = 18;
    scrollRect->stopMovement();
    // Each scroll starts from the original position, so offsets do not add up from one call to the
    // next.
    scrollRect->content->localPosition = scrollRectContentsOriginalPos;
    if (page >= int(LevelIcons.size()) - 1) {
        scrollRect->setNormalizedPosition({1, 0});
    } else if (page > 0) {
        // With pages 300 wide, page 2 moves the content left by 2 * 300 - 18 = 582.
        scrollRect->content->localPosition.x -= oneWrapSize * float(page) - peek;
    }
}

void levelUpPanel::onCreate() {
    menuPanel::onCreate();
    const int nowLevel = dataManager::instance->saveObj.nowLevel;
    nowCountTxt->text = withThousands(nowLevel);
    totalCountTxt->text = withThousands(std::ssize(LevelIcons));

    LevelIconsBg = {LevelIcons.at(0)->bg->sprite};
    langLoader.OnChangeLanguage([this] {
        for (const auto& page : LevelIcons) page->bg->sprite = langLoader.load().at(0);
    });

    // Skips the completed levels. If rows 0 to 2 are goals, row 3 closes level 1 and the save is
    // at level 1, this ends with page 1 and first row 4.
    for (; isCompleted(startLevelAry); ++lastWrapIndex) {
        startLevelAry = closingRowFrom(startLevelAry) + 1;
    }
    // With every page completed there are no more goals to listen for.
    if (nowLevel < int(LevelIcons.size())) {
        gameManager::instance->levelUpEvent.add(this, &levelUpPanel::levelUpEvent);
        gameManager::instance->levelStateEvent.add(this, &levelUpPanel::levelStateEvent);
    }
    scrollRectContentsOriginalPos = scrollRect->content->localPosition;
    oneWrapSize = scrollRect->content->rect().size().x / float(LevelIcons.size());
}

void levelUpPanel::fillPages() const {
    int first = 0;
    for (int page = 0; const auto& contents : LevelIcons) {
        const int closing = closingRowFrom(first);
        // The table may have fewer levels than there are pages.
        if (!levels().has(closing)) return;
        const bool shown = page <= lastWrapIndex;
        // `page` counts from 0 and the level's number from 1. `shown` has to be worked out before
        // this raises `page`. With goals in rows 4 to 6 and the closing row at 7, the goal count
        // is 3.
        contents->setLevel(++page, levels().row(closing), closing - first);
        for (int row = first; row < closing; ++row) {
            if (const auto slot = slotOf(row)) slot->contentsDefaultLoad(levels().row(row), shown);
        }
        // Pages up to the current one get their missing numbers; later ones keep the "?".
        if (shown) updateCounts(first);
        first = closing + 1;
    }
}

void levelUpPanel::updateCounts(int firstRow) const {
    for (int row = firstRow; row < closingRowFrom(firstRow); ++row) {
        const auto slot = slotOf(row);
        if (!slot || slot->updateTxtCount(levels().row(row)) > 0) continue;
        // A goal in the queue still needs its animator, which `showSateClearSmallGoal` would
        // destroy, so it is left for `finishClear` to mark.
        if (std::ranges::find(reached_, row) == reached_.end()) slot->showSateClearSmallGoal();
    }
}

// Rows are numbered through the whole table, so this walks the pages from the start to find the
// one that holds the row. If a page starts at row 4, row 6 is its slot 2.
Ref<levelUpMenuPanelIcon> levelUpPanel::slotOf(int row) const {
    int first = 0;
    for (const auto& page : LevelIcons) {
        const int closing = closingRowFrom(first);
        if (row < closing) {
            const int slot = row - first;
            return hasIndex(page->contetns, slot) ? page->contetns[std::size_t(slot)] : nullptr;
        }
        first = closing + 1;
    }
    return nullptr;
}

Routine levelUpPanel::revealPages() {
    for (const auto& page : LevelIcons) {
        page->object().setActive(true);
        co_await nextFrame();
    }
}

void levelUpPanel::levelStateEvent(levelDataGoal goal, int index) {
    // The closing row itself is not a goal, so the range stops before it.
    const bool isOfThisLevel = index >= startLevelAry && index < closingRowFrom(startLevelAry);
    if (!isOfThisLevel || levels().row(index).goal != goal) return;
    const auto slot = slotOf(index);
    // Rows without a slot stay out of the queue, which is why `clearNextGoal` and `finishClear`
    // can use `slotOf` without a check.
    if (!slot || slot->completeObj->isActiveSelf()) return;
    reached_.push_back(index);
    isPutAside_ = false;
    // If something is in the way now, `onUpdate` tries again.
    clearNextGoal();
}

void levelUpPanel::levelUpEvent(levelUpState state, int completeIndex) {
    saveData& save = dataManager::instance->saveObj;
    nowCountTxt->text = withThousands(save.nowLevel);
    // Any other state only refreshes the number of the level.
    if (state != levelUpState::awake && state != levelUpState::complete) return;

    // Kept until `close` hands it to the pop-up.
    save.showLevelUpStory = completeIndex;
    ++lastWrapIndex;
    startLevelAry = completeIndex + 1;
    // The save still has the old level's counts, so the missing numbers have to wait.
    for (int row = startLevelAry; row < closingRowFrom(startLevelAry); ++row) {
        if (const auto slot = slotOf(row)) slot->contentsDefaultLoad(levels().row(row), true);
    }
}

bool levelUpPanel::isCovered() const {
    if (gameManager::instance->isStopTime || isPlacingInTutorial()) return true;
    // The middle of the screen stands for the whole panel: it is covered when the widget there
    // belongs to a canvas sorted above the panel's own.
    const Object* top = Canvas::widgetAt(screenSize / 2);
    return top && top->getAbove<Canvas>()->sortingOrder > wrap->getAbove<Canvas>()->sortingOrder;
}

bool levelUpPanel::isPlacingInTutorial() const {
    if (!dataManager::instance->saveObj.hasTutorial) return false;
    const bool isCardOpen = placeCard && placeCard->object().isActive();
    return isCardOpen || (itemManager && itemManager->itemID() >= 0);
}

// Goals take turns, and wait for as long as a comic, an ad or a dialog would hide them.
void levelUpPanel::clearNextGoal() {
    if (isAnime || isPutAside_ || reached_.empty() || isCovered()) return;
    // A goal that follows another at once finds the panel open, but not by the player's choice.
    if (!closeWaitCorutine.isRunning()) currentPanel = animateMenuPanels->nowOpenPage();
    closeWaitCorutine.stop();
    // Set before the panel opens, so that `close` is refused from here until `finishClear`.
    isAnime = true;
    animateMenuPanels->show(panelName::level);
    clearState(*slotOf(reached_.front()));
}

void levelUpPanel::clearState(levelUpMenuPanelIcon& slot) {
    const Ref<levelUpMenuContents> page = slot.object().getAbove<levelUpMenuContents>();
    // `revealPages` may not have come to this page yet.
    page->object().setActive(true);
    // Keeps the player from scrolling the goal out of view during its animation.
    scrollRect->horizontal = false;
    scrollToPos(int(std::ranges::find(LevelIcons, page) - LevelIcons.begin()));
    slot.howCountTxt->text = "0";
    slot.finishEvent.add(this, &levelUpPanel::finishClear);
    slot.anim->setTrigger("showSmallClear");
}

void levelUpPanel::finishClear() {
    levelUpMenuPanelIcon& slot = *slotOf(reached_.front());
    // Once off the queue, the goal counts as cleared for `updateCounts` too.
    reached_.pop_front();
    slot.finishEvent.clear();
    slot.showSateClearSmallGoal();
    isAnime = false;
    scrollRect->horizontal = true;
    closeWaitCorutine = run(closeUnlessScrolled());
}

Routine levelUpPanel::closeUnlessScrolled() {
    const Vec2 position = scrollRect->content->localPosition;
    co_await seconds(2);
    // A goal that is waiting for its turn stops this routine.
    while (isCovered() || !reached_.empty()) co_await nextFrame();
    const bool wasOpen = std::exchange(currentPanel, panelName::empty) == panelName::level;
    // The panel stays open if the player had it open before, or has since scrolled it by 1 or
    // more.
    if (!wasOpen && distance(position, scrollRect->content->localPosition) < 1) close();
}

void levelPanel_Inner::onDisable() {
    if (wrap) wrap->myOnDisable();
}

}  // namespace poyorin
