/*
 * Fills and opens the pop-up for a completed level and decides what follows it. `init` looks the
 * row up, `setContents` writes the headline and rewards and stops game time, and `show` starts the
 * animation after a short delay. The close button appears only when `endStartAnime` is called.
 * `Close` starts time again, while the story button hands over to the story with time still
 * stopped.
 */
#include "ui/levels/levelUpPopUp.h"

#include "core/data/dataManager.h"
#include "core/gameManager.h"
#include "core/poyorinLangs.h"
#include "core/sound/soundManager.h"
#include "engine/graphics/Animator.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "field/fieldSean.h"
#include "ui/comments/commentManager.h"
#include "ui/levels/Reward.h"
#include "ui/store/Ware.h"
#include "ui/story/Stories.h"

namespace poyorin {
namespace {

namespace words = poyorinLangs::LEVEL_POP_UP;

struct RewardLook {
    std::string text;
    SpriteRef picture;
};

// `value` is an amount for coins and an id for the rest, so the icon is looked up only inside the
// cases that have one. Tables, fields and rooms share the `item2` shelf.
RewardLook lookOf(levelDataGoal kind, int value) {
    const auto icon = [value](contentsType shelf) { return Ware{shelf, value}.icon(); };
    switch (kind) {
        case levelDataGoal::food: return {words::FOOD.load(), icon(contentsType::food)};
        case levelDataGoal::item: return {words::ITEM.load(), icon(contentsType::item)};
        case levelDataGoal::table: return {words::TABLE.load(), icon(contentsType::item2)};
        case levelDataGoal::field: return {words::FIELD.load(), icon(contentsType::item2)};
        case levelDataGoal::room: return {words::ROOM.load(), icon(contentsType::item2)};
        case levelDataGoal::story: return {words::STORY.load(), storyIcon(value)};
        case levelDataGoal::money:
            return {poyorinLangs::coinsText(value), assets().sprite("festive/coins")};
        default: return {};
    }
}

}  // namespace

void levelUpPopUp::init(int level) {
    const status_level& levels = *dataManager::instance->levelState;
    // A row outside the table opens nothing, and time keeps running.
    if (levels.has(level)) setContents(levels.row(level));
}

void levelUpPopUp::setContents(const LevelRow& row) {
    const dataManager& data = *dataManager::instance;
    // The save is at the highest level when it matches the table's last row.
    const bool isLastLevel = data.saveObj.nowLevel == data.levelState->param.back().level;
    // The number has at least two digits, so level 7 reads "07" between the two phrases.
    shareTxt = isLastLevel ? words::ALL_GORL.load()
                           : fmt::format("{}{:02}{}", words::GORL_FIRST.load(), row.level,
                                         words::GORL_LAST.load());
    clearGoalTxt->text = shareTxt;
    // The pop-up is used again for later levels, so the story of an earlier one must not linger.
    storyID = 0;
    storyBtn->object().setActive(false);

    for (std::size_t place = 0; place < showGoalObj.size(); ++place) {
        const auto [kind, value] = rewardAt(row, place);
        const RewardLook look = lookOf(kind, value);
        // Places beyond the row's rewards get an empty look and are hidden.
        showGoalObj[place]->setActive(!look.text.empty());
        showGoalTxt.at(place)->text = look.text;
        showGoalPicture.at(place)->sprite = look.picture;
        if (kind == levelDataGoal::story) offerStory(value, isLastLevel);
    }

    soundManager::instance->PlaySe("complete_goal", soundManger_clipState::SE);
    gameManager::instance->stopTime(true);
    show();
    commentManager::instance->showEvent(commentEvent::levelUp, contentsType::level, 0);
}

void levelUpPopUp::show() {
    bg->setActive(true);
    // Becoming active also registers the pop-up for the back key, through `onEnable`.
    object().setActive(true);
    run(fieldSean::delay(0.3, [this] { anim->setTrigger("showPopUp"); }));
}

void levelUpPopUp::hidePopUp() {
    bg->setActive(false);
    // Hidden again for the next opening. `Close` tests this button, so the back key does nothing
    // until the opening animation has brought it back.
    close->object().setActive(false);
    object().setActive(false);

    // Levels without a story, and those with story 1 or 2, bring no offer.
    if (storyID <= 2) return;
    const saveData& save = dataManager::instance->saveObj;
    // At most one offer follows. Story 6 asks for a share, or for a review once the share is done;
    // story 9 asks only for a review, and story 5 for neither.
    if (!save.endSocialShare && storyID % 2 == 0) {
        gameManager::instance->shareSpecialPopUp();
    } else if (!save.endReview && storyID % 3 == 0) {
        gameManager::instance->hyoukaSpecialPopUp();
    }
}

void levelUpPopUp::clickStoryBtn() {
    // Time stays stopped: the viewer starts it again when it closes.
    gameManager::instance->showStory(storyID);
    hidePopUp();
}

void levelUpPopUp::Close() {
    if (!close->object().isActive()) return;
    hidePopUp();
    gameManager::instance->stopTime(false);
}

void levelUpPopUp::endStartAnime() const {
    close->object().setActive(true);
}

void levelUpPopUp::endAnime() {
    run(fieldSean::delay(0.5, [this] { object().setActive(false); }));
}

void levelUpPopUp::onCreate() {
    close->object().setActive(false);
    close->onClick.add(this, &levelUpPopUp::Close);
    storyBtn->onClick.add(this, &levelUpPopUp::clickStoryBtn);
}

void levelUpPopUp::offerStory(int id, bool isLastLevel) {
    storyID = id;
    storyBtnTxt->text = (isLastLevel ? words::LAST_STORY : readStoryLine).load();
    // This one story gets its button only while it is unread; any other always has it.
    storyBtn->object().setActive(id != gameManager::sharaServiceSecondStoryID || isUnreadStory(id));
}

}  // namespace poyorin
