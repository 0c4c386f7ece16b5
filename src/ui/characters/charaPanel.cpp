/*
 * Gives the character rows their icons at creation and keeps the icons in step with the saved map
 * of met characters, whose value tells whether one is still new. Enabling the inner panel reveals
 * the met icons, a newEvent reveals one more, and tapping a new one sends that event with false to
 * clear the mark.
 */
#include "ui/characters/charaPanel.h"

#include "core/gameManager.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/characters/Portrait.h"
#include "ui/menu/menuPanelIcons.h"
#include "ui/popups/createCharaPopUp.h"

namespace poyorin {
namespace {

OwnedMap& metCharacters() {
    return dataManager::instance->saveObj.hasChara;
}

}  // namespace

void charaPanel::onCreate() {
    menuPanel::onCreate();
    totalCharaCount->text = withThousands(std::ssize(icons));
    for (const CharaRow& row : dataManager::instance->charaState->param) {
        if (!hasIndex(icons, row.sprite)) continue;
        menuPanelIcons& icon = *icons[std::size_t(row.sprite)];
        icon.myID = row.sprite;
        icon.ItemSprite->sprite = portraitOf(row.sprite);
        icon.tapIcon.add(this, &charaPanel::clickIcon);
    }
    gameManager::instance->newEvent.add(this, &charaPanel::newIconEvent);
    inner->myOnEnable.add(this, &charaPanel::myOnEnable);
}

void charaPanel::myOnEnable() {
    showMetCount();
    bool revealedAny = false;
    for (const auto& [id, isNew] : metCharacters()) {
        // Ids in the save that have no icon are skipped.
        if (hasIndex(icons, id)) revealedAny |= icons[std::size_t(id)]->revealOnce(isNew);
    }
    if (revealedAny) dataManager::instance->unloadSprite();
}

void charaPanel::newIconEvent(contentsType kind, int id, bool isShow) {
    if (kind != contentsType::chara || !hasIndex(icons, id)) return;
    menuPanelIcons& icon = *icons[std::size_t(id)];
    if (isShow) {
        icon.addNewBadge();
        icon.reveal();
        showMetCount();
    } else {
        metCharacters()[id] = false;
        icon.removeNewBadges();
    }
}

void charaPanel::clickIcon(menuPanelIcons& icon) {
    popUp->createContents(icon.myID);
    popUp->showContents();
    if (metCharacters().at(icon.myID)) {
        // Goes through the event so that its other listeners learn of it too; newIconEvent does
        // the clearing here.
        gameManager::instance->newEvent(contentsType::chara, icon.myID, false);
    }
}

void charaPanel::showMetCount() {
    getCharaCount->text = withThousands(std::ssize(metCharacters()));
    // With 30 icons the hint stays at 29 met and goes at 30.
    hint->setActive(metCharacters().size() < icons.size());
}

}  // namespace poyorin
