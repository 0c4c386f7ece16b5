/*
 * Turns blank grid cells into revealed ones and adds or clears their badges.
 */
#include "ui/menu/menuPanelIcons.h"

#include "engine/widgets/Button.h"
#include "field/fieldSean.h"
#include "ui/menu/NewBadge.h"

namespace poyorin {

void IconCell::reveal() {
    item->setActive(true);
    btn->interactable = true;
}

bool IconCell::revealOnce(bool isNew) {
    // The active state of `item` is the only record here, so unlocking the same thing again adds
    // no second badge.
    if (isRevealed()) return false;
    reveal();
    if (isNew) addNewBadge();
    return true;
}

void IconCell::addNewBadge() {
    instantiate(fieldSean::instance->newIconPanel, &object());
}

void IconCell::removeNewBadges() {
    poyorin::removeNewBadges(object());
}

}  // namespace poyorin
