/*
 * Turns tutorial events into pages and ticker hints. The end of the first story opens the pages,
 * leaving them brings the welcome hint, and from then on empty plates, the purchase and the
 * placing of the toy each bring their own. Placing the toy retires the component. The saved
 * `finishFirstStory` decides where a new session picks up, while the count of empty plates starts
 * again from zero.
 */
#include "ui/tutorial/tutorialControler.h"

#include "core/data/dataManager.h"
#include "core/gameManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "social/analytics/Analytics.h"
#include "ui/comments/commentManager.h"

namespace poyorin {
namespace {

// The table value that marks a page as having no picture or no text.
constexpr std::string_view stringInit = TutorialRow::none;
/// The folder of the pictures, within "other".
constexpr std::string_view resouceChidePath = "tutorial";

// "a.png" becomes "other/tutorial/a". A name without ".png" is kept whole, since `find` then gives
// `npos`.
std::string resoucePath(const std::string& picture) {
    return fmt::format("other/{}/{}", resouceChidePath, picture.substr(0, picture.find(".png")));
}

}  // namespace

void tutorialControler::onCreate() {
    bgObj->setActive(false);
    nextBtn->onClick.add(this, [this] { turnTo(pageCounter + 1); });
    // Has to precede the call below, or this component could miss the event it asks for.
    listen();
    if (!dataManager::instance->saveObj.finishFirstStory) {
        gameManager::instance->tutorial(tutorialType::firstAccessApp, 0);
    }
}

void tutorialControler::onStart() {
    const saveData& save = dataManager::instance->saveObj;
    if (!save.finishFirstStory) return;
    const auto cushion = save.itemSituation.find(cushionId);
    // A player who does not own the toy yet is treated as if a plate had just run empty: the first
    // hint is repeated, and the next empty plate unlocks the toy. With the toy owned but not
    // placed, the closing hints come at once.
    if (cushion == save.itemSituation.end() || cushion->second == itemSituation::SALE) {
        plateRanEmpty();
    } else if (!isCushionPlaced()) {
        cushionPlaced();
    }
}

void tutorialControler::onEnable() {
    if (bgObj && bgObj->isActiveSelf()) AndroidBackBtn::Add(this);
}

void tutorialControler::onDisable() {
    AndroidBackBtn::Remove(this);
}

void tutorialControler::tutorialEvent(tutorialType type, int count) {
    switch (type) {
        case tutorialType::firstAccessApp: openFirstStory(); break;
        case tutorialType::finishFirstStory: openPages(); break;
        case tutorialType::noGohan: plateRanEmpty(); break;
        case tutorialType::buyItem:
            if (count == cushionId) say(Hint::bought);
            break;
        case tutorialType::setItem:
            if (count == cushionId) cushionPlaced();
            break;
        default: break;
    }
}

void tutorialControler::openPages() {
    // The flag is set even when the table is missing, and a repeated event finds it set and does
    // not reopen the pages.
    if (std::exchange(dataManager::instance->saveObj.finishFirstStory, true)) return;
    if (!tutorial_state.load()) return object().destroy();
    bgObj->setActive(true);
    AndroidBackBtn::Add(this);
    turnTo(0);
}

// A page outside the table closes the pages. With three pages, Next on the last asks for 3 and the
// back key on the first asks for -1, and both end in the welcome hint.
void tutorialControler::turnTo(int page) {
    pageCounter = page;
    const auto pages = tutorial_state.load();
    if (pages && pages->has(page)) {
        showPage(pages->row(page));
        pageNumber->text =
            fmt::format("{} / {}", withThousands(page + 1), withThousands(std::ssize(*pages)));
        nextTxt->text = (pages->has(page + 1) ? poyorinLangs::COMPLETE::NEXT : lastPageLine).load();
        return;
    }
    bgObj->setActive(false);
    AndroidBackBtn::Remove(this);
    say(Hint::welcome);
}

void tutorialControler::showPage(const TutorialRow& row) {
    const bool hasPicture = row.commentImg != stringInit;
    // Consecutive pages with the same picture load it once. A page without a picture leaves the
    // remembered name alone, because the hidden image still holds that sprite.
    if (hasPicture && row.commentImg != currentImgName) {
        currentImgName = row.commentImg;
        imgRdr->sprite = assets().sprite(resoucePath(currentImgName));
        dataManager::instance->unloadSprite();
    }
    imgRdr->object().setActive(hasPicture);
    txtRdr->object().setActive(hasPicture);
    txtRdr_big->object().setActive(!hasPicture);
    Text& text = hasPicture ? *txtRdr : *txtRdr_big;
    text.text = row.commentChara == stringInit ? "" : row.commentChara;
}

void tutorialControler::plateRanEmpty() {
    // The first plate brings a hint, the second unlocks the toy as well, and later ones only raise
    // the count.
    ++noGohan;
    if (noGohan == 1) say(Hint::firstPlate);
    if (noGohan != 2) return;
    unlockCushion();
    say(Hint::secondPlate);
}

void tutorialControler::cushionPlaced() {
    say(Hint::placed);
    say(Hint::farewell);
    retire();
    Analytics::endTutorial();
}

void tutorialControler::say(Hint hint) {
    const auto hints = comment.load();
    if (!hints || !hasIndex(hints->param, int(hint))) return;
    const comment_tutorial::Param& row = hints->param[std::size_t(hint)];
    // The shortest column sets the number of lines: with three comments, three speakers and two
    // icons, two lines are shown. An icon number outside `sprites` shows its line without an icon.
    const auto lines =
        std::min({row.comment.size(), row.commentChara.size(), row.commentImg.size()});
    for (std::size_t line = 0; line < lines; ++line) {
        const int icon = row.commentImg[line];
        commentManager::instance->setAndShowTxt(
            row.comment[line], row.commentChara[line],
            hasIndex(sprites, icon) ? sprites[std::size_t(icon)] : nullptr);
    }
}

}  // namespace poyorin
