/*
 * Connects the main buttons to their panels and keeps their "new" badges. Each new thing puts a
 * badge of its own on the button of its panel, and the menu button carries a badge for them while
 * the menu is closed. Badges are not stored here: they are counted and removed as tagged children
 * of the buttons.
 */
#include "ui/menu/mainBtns.h"

#include "core/data/dataManager.h"
#include "core/gameManager.h"
#include "engine/graphics/Animator.h"
#include "engine/widgets/Button.h"
#include "ui/comments/commentManager.h"
#include "ui/menu/NewBadge.h"
#include "ui/menu/animateMenuPanels.h"

namespace poyorin {
namespace {

std::vector<Ref<Object>> badgesOn(const Button& button) {
    return button.object().childrenTagged(newBadgeTag);
}

}  // namespace

void mainBtns::onCreate() {
    const auto opens = [this](const Ref<Button>& button, panelName panel) {
        // `panel` is captured by value, as the click comes long after this call has ended.
        button->onClick.add(this, [this, panel] { animateMenuPanels->show(panel); });
    };
    opens(storeBtn, panelName::store);
    opens(charaPanelBtn, panelName::chara);
    opens(storyPanelBtn, panelName::story);
    opens(flyerPanelBtn, panelName::flyer);
    opens(levelPanelBtn, panelName::level);
    opens(infoPanelBtn, panelName::info);
    menuBtn->onClick.add(this, &mainBtns::onClickMenu);

    gameManager::instance->newEvent.add(this, &mainBtns::showNewIcon);
    showSaveLoadNewIcon();
}

void mainBtns::onStart() {
    anim->setBool("on_menu", isOpenMenu);
}

void mainBtns::onClickMenu() {
    isOpenMenu = !isOpenMenu;
    anim->setBool("on_menu", isOpenMenu);
    // With the menu open, the other buttons show their own badges, so the menu button needs none.
    if (isOpenMenu) return removeNewBadges(menuBtn->object());

    const auto hasBadge = [](const Ref<Button>& button) { return !badgesOn(*button).empty(); };
    // On closing, a single badge stands for whatever is left on these three.
    if (hasBadge(storeBtn) || hasBadge(charaPanelBtn) || hasBadge(storyPanelBtn)) {
        addBadge(*menuBtn);
    }
}

void mainBtns::showNewIcon(contentsType type, int id, bool isShow) {
    const Button& target = buttonFor(type);
    if (!isShow) {
        // Takes away one badge for one thing. With three new dishes the store button has three,
        // and two remain after this.
        if (const auto badges = badgesOn(target); !badges.empty()) badges.front()->destroy();
        return;
    }
    commentManager::instance->newEvent(type, id);
    addBadge(target);
    if (!isOpenMenu) addBadge(*menuBtn);
}

void mainBtns::showSaveLoadNewIcon() {
    const auto addBadges = [this](const OwnedMap& things, const Button& button) {
        for (const auto& [id, isNew] : things) {
            // One badge for each new thing, to match the removal one by one in `showNewIcon`.
            if (isNew) addBadge(button);
        }
    };
    const saveData& save = dataManager::instance->saveObj;
    addBadges(save.hasItem, *storeBtn);
    addBadges(save.hasFood, *storeBtn);
    addBadges(save.hasChara, *charaPanelBtn);
    addBadges(save.hasStory, *storyPanelBtn);
}

void mainBtns::addBadge(const Button& button) const {
    instantiate(newIcon, &button.object());
}

Button& mainBtns::buttonFor(contentsType type) const {
    switch (type) {
        case contentsType::chara: return *charaPanelBtn;
        case contentsType::story: return *storyPanelBtn;
        // Everything that is neither a guest nor a story is found in the store.
        default: return *storeBtn;
    }
}

}  // namespace poyorin
