/*
 * Moves the fill between its full position and one fill width to the left, by count.
 */
#include "ui/call/healthBar.h"

namespace poyorin {

// Run once, while the fill still stands at its full position, which is taken from it here.
void healthBar::setUpBar(int countWhenFull) {
    if (countWhenFull == 0) logError("The bar of {} needs a maxHelth above 0", object().path());
    maxHelth = countWhenFull;
    maxValue = progressBarRectTransform->localPosition.x;
    minValue = maxValue - progressBarRectTransform->rect().size().x;
    oneMove = (maxValue - minValue) / float(std::max(maxHelth, 1));
    addCountAndMoveBar(0);
}

void healthBar::addCountAndMoveBar(int count, bool /*noAnime*/) {
    progressBarRectTransform->localPosition.x =
        std::clamp(minValue + oneMove * float(count), minValue, maxValue);
}

}  // namespace poyorin
