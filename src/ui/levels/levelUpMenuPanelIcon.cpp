/*
 * Writes one goal of a level as a picture, a label, an amount and a reward, and later marks it as
 * cleared. `contentsDefaultLoad` comes first and writes the full amount, then `updateTxtCount`
 * replaces the count with what is still missing. When the clear animation ends, `finishAnime`
 * passes that on through `finishEvent`.
 */
#include "ui/levels/levelUpMenuPanelIcon.h"

#include "core/data/dataManager.h"
#include "core/poyorinLangs.h"
#include "core/sound/soundManager.h"
#include "engine/graphics/Animator.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "field/fieldSean.h"
#include "ui/levels/Reward.h"

namespace poyorin {
namespace {

namespace words = poyorinLangs::LEVEL_PANEL;

struct GoalLook {
    levelDataGoal goal;
    /// An index into `fieldSean::levelPanelSprite`, or -1 for the first character.
    int picture;
    poyorinLangs::Key label;
    poyorinLangs::Key unit;
};

// Rows are found by their goal, so their order is free, but each picture must be a valid index.
constexpr std::array<GoalLook, 9> goalLooks{{
    {levelDataGoal::chara, -1, words::Q_CHARA, words::Q_VISITS},
    {levelDataGoal::food, 0, poyorinLangs::FOOD, words::Q_SERVINGS},
    {levelDataGoal::reaChara, 1, words::Q_REA_CHARA, words::Q_VISITS},
    {levelDataGoal::item, 2, poyorinLangs::ITEM, words::Q_BUY},
    {levelDataGoal::table, 3, words::Q_TABLE, words::Q_ADD},
    {levelDataGoal::story, 4, poyorinLangs::STORY, words::Q_VIEW},
    {levelDataGoal::field, 5, words::Q_FIELD, words::Q_ADD2},
    {levelDataGoal::room, 6, words::ROOM, words::Q_BUY2},
    {levelDataGoal::flyer, 7, words::FLYER, words::Q_GIFTS},
}};

std::string smallRewardTxt(Reward reward) {
    // With no text for a story, `contentsDefaultLoad` hides the footer.
    if (reward.kind == levelDataGoal::story) return "";
    if (reward.kind == levelDataGoal::item) return words::ITEM.load();
    return getCompleteTxt(reward.kind, reward.value);
}

}  // namespace

void levelUpMenuPanelIcon::contentsDefaultLoad(const LevelRow& row, bool shown) const {
    howCountTxt->text = shown ? withThousands(row.count) : "?";
    // Reusing the text just written keeps a "?" in both places.
    setSmallGoalTxt(row, howCountTxt->text);
    const std::string reward = smallRewardTxt(rewardAt(row, 0));
    for (const auto& text : clearTxt) text->text = reward;
    footer->setActive(!reward.empty());
}

int levelUpMenuPanelIcon::updateTxtCount(const LevelRow& row) const {
    const saveData& save = dataManager::instance->saveObj;
    // A goal with no entry in the save has not been started.
    const int done = save.levelGoalCount.contains(row.goal) ? save.levelGoalCount.at(row.goal) : 0;
    // Once the save has reached the row's level, nothing is missing, whatever the count says. With
    // a count of 5 and 3 done, an open goal misses 2.
    const bool isOpen = done < row.count && save.nowLevel < row.level;
    const int missing = isOpen ? row.count - std::max(done, 0) : 0;
    howCountTxt->text = withThousands(missing);
    return missing;
}

void levelUpMenuPanelIcon::showSateClearSmallGoal() const {
    // The panel calls this again for goals already cleared, when the animator may be gone.
    if (anim) anim->object().destroy();
    inner->scale = {1, 1};
    completeObj->setActive(true);
}

void levelUpMenuPanelIcon::finishAnime() const {
    finishEvent();
    soundManager::instance->PlaySe("small_goal", soundManger_clipState::SE);
}

void levelUpMenuPanelIcon::setSmallGoalTxt(const LevelRow& row, const std::string& count) const {
    // Written before the lookup, so that a goal without a look still shows its bare number.
    howTxt->text = count;
    const auto* look = std::ranges::find(goalLooks, row.goal, &GoalLook::goal);
    if (look == goalLooks.end()) return;
    const fieldSean& field = *fieldSean::instance;
    ItemSprite->sprite = look->picture < 0 ? field.defaultCharaIdle
                                           : field.levelPanelSprite.at(std::size_t(look->picture));
    whoTxt->text = look->label.load();
    howTxt->text += look->unit.load();
}

}  // namespace poyorin
