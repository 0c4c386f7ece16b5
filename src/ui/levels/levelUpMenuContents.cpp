/*
 * Fills a level's page with its number, the words for its rewards and as many goal slots as it has
 * goals.
 */
#include "ui/levels/levelUpMenuContents.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "field/fieldSean.h"
#include "ui/levels/Reward.h"

namespace poyorin {

void levelUpMenuContents::setLevel(int number, const LevelRow& closingRow, int goalCount) const {
    const auto& digits = fieldSean::instance->numSprite;
    // Only the last two digits show: 7 gives 0 and 7, 123 gives 2 and 3.
    numSprite.at(0)->sprite = digits.at(std::size_t(number / 10 % 10));
    numSprite.at(1)->sprite = digits.at(std::size_t(number % 10));
    for (int slot = 0; const auto& goal : contetns) goal->object().setActive(slot++ < goalCount);
    for (std::size_t place = 0; const auto& text : completeTxt) {
        const auto [kind, value] = rewardAt(closingRow, place++);
        text->text = getCompleteTxt(kind, value);
        // An empty text hides its whole line.
        text->object().parent()->setActive(!text->text.empty());
    }
}

}  // namespace poyorin
