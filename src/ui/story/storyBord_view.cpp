/*
 * Maps a story to a range of rows in the story table and walks through it. setStoryAndShow has to
 * set the range first; after that pagerBtn moves pageCounter inside it, and every move redraws the
 * page, then the buttons. The title and the other pages use separate holders, of which one at a
 * time hangs below this object. Reaching the last page is remembered for as long as the story is
 * open and gives the reader the back button.
 */
#include "ui/story/storyBord_view.h"

#include "core/data/dataManager.h"
#include "core/sound/soundManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "ui/story/storyBord.h"
#include "ui/story/storyBord_contents.h"

namespace poyorin {
namespace {

constexpr const char* storyMusic = "story_sound";
constexpr const char* showdownMusic = "taiketsu";

const poyorin_main& pages() {
    return *dataManager::instance->mainStory;
}

void playMusic(const char* name) {
    soundManager::instance->PlayBgm2(name, soundManger_clipState::BGM);
}

}  // namespace

void storyBord_view::playOpeningMusic(int storyID) {
    playMusic(storyID == soundManager::special_bgm_story ? showdownMusic : storyMusic);
}

bool storyBord_view::setStoryAndShow(int storyID) {
    startKey = -1;
    finishShow = false;
    // The first matching row becomes the title and the last one the final page, so the rows of a
    // story must lie together. Rows 12 to 20 give startKey 12 and maxPage 20, which is a title and
    // 8 pages.
    for (int page = 0; page < pages().size(); ++page) {
        if (pages().row(page).id != storyID) continue;
        if (startKey < 0) startKey = page;
        maxPage = page;
    }
    if (startKey < 0) {
        logError("There is no story {}", storyID);
        return false;
    }
    pageCounter = startKey;
    contentsDirection(pageCounter);
    updateButtons();
    return true;
}

void storyBord_view::pagerBtn(int num) {
    const int page = pageCounter + num;
    // A step beyond either end is ignored, so callers need not check the range.
    if (page < startKey || page > maxPage) return;
    pageCounter = page;
    // Once true it stays true, so the back button remains when the reader turns back from the last
    // page.
    finishShow |= page == maxPage;
    contentsDirection(page);
    if (pages().row(page).id == soundManager::special_bgm_story) followSpecialMusic();
    updateButtons();
}

void storyBord_view::Close() {
    if (pageCounter > startKey) {
        pagerBtn(-1);
    } else {
        storyBord->close();
    }
}

void storyBord_view::onCreate() {
    nextBtn->onClick.add(this, [this] { pagerBtn(1); });
    previousBtn->onClick.add(this, [this] { pagerBtn(-1); });
}

void storyBord_view::onUpdate() {
    for (const SpriteRef& picture : nearbyPictures_) {
        if (picture) picture->prefetch();
    }
}

void storyBord_view::onDisable() {
    AndroidBackBtn::Remove(this);
    nearbyPictures_.clear();
}

void storyBord_view::contentsDirection(int page) {
    // The title shows the picture of the page after it.
    if (page > startKey) nearbyPictures_ = {pictureOf(page - 1), pictureOf(page + 1)};
    const StoryRow& row = pages().row(page);
    if (page == startKey) {
        bringOut(storyContentsTitle->object());
        storyContentsTitle->setTitle(row.txt, pictureOf(page + 1));
    } else {
        bringOut(storyContents.at(0)->object());
        storyContents.at(0)->setContents(row.txt, pictureOf(page), row.who, row.balloonType);
    }
}

void storyBord_view::bringOut(Object& holder) {
    // Pages after the first one share a holder, so most turns end here without moving any object.
    if (holder.parent() == &object()) return;
    for (const auto& child : object().children()) child->setParent(*pool);
    holder.setParent(object());
}

SpriteRef storyBord_view::pictureOf(int page) const {
    // Returning null for the title and for rows outside the story lets contentsDirection ask for
    // both neighbours of any page without its own checks.
    if (page <= startKey || page > maxPage) return nullptr;
    return dataManager::instance->loadSprite(contentsType::story, pages().row(page).imgName);
}

void storyBord_view::followSpecialMusic() const {
    constexpr int hush = soundManager::special_bgm_end_pageCount;
    constexpr int calm = soundManager::special_bgm_change_pageCount;
    // The pages on the other side of each change restore the music for a reader who turns back.
    const int turned = ifSpecialStoryCount();
    // Going forward, the music stops at hush and storyMusic starts at calm. Going back, it stops
    // at calm - 1 and showdownMusic returns at hush - 1.
    if (turned == hush || turned == calm - 1) soundManager::instance->StopBgm2();
    if (turned == hush - 1) playMusic(showdownMusic);
    if (turned == calm) playMusic(storyMusic);
}

void storyBord_view::updateButtons() const {
    const bool isLast = pageCounter == maxPage;
    previousBtn->object().setActive(pageCounter > startKey);
    nextBtn->object().setActive(!isLast);
    storyBord->shareBtnSetActive(isLast);
    // Only ever shows the button; hiding it for an unread story is done by storyBord before the
    // first page appears.
    if (finishShow) storyBord->backBtnObj->setActive(true);
    pageNumber->object().parent()->setActive(pageCounter > startKey);
    // With startKey 12, pageCounter 15 and maxPage 20 this reads "3 / 8", as the title is not
    // counted.
    pageNumber->text = fmt::format("{} / {}", withThousands(ifSpecialStoryCount()),
                                   withThousands(maxPage - startKey));
}

}  // namespace poyorin
