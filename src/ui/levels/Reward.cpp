/*
 * Reads a level's reward by its place in the row and puts a kind of reward into words.
 */
#include "ui/levels/Reward.h"

#include "core/poyorinLangs.h"

namespace poyorin {

Reward rewardAt(const LevelRow& row, std::size_t place) {
    // The kinds and the amounts are separate lists, so a place counts only when both reach it.
    if (place >= row.release.size() || place >= row.release_count.size()) return {};
    return {row.release[place], row.release_count[place]};
}

std::string getCompleteTxt(levelDataGoal kind, int value) {
    namespace words = poyorinLangs::LEVEL_PANEL;
    switch (kind) {
        case levelDataGoal::food: return words::FOOD.load();
        case levelDataGoal::item: return poyorinLangs::ITEM.load();
        case levelDataGoal::table: return words::TABLE.load();
        case levelDataGoal::story: return words::STORY.load();
        case levelDataGoal::field: return words::FIELD.load();
        case levelDataGoal::room: return words::ROOM.load();
        // Only coins use `value`; the other kinds give the same words for any id.
        case levelDataGoal::money: return poyorinLangs::coinsText(value);
        default: return "";
    }
}

}  // namespace poyorin
