#pragma once

#include "core/Game.h"
#include "core/enums.h"

namespace poyorin {

class animateMenuPanels;

/// The bar of main buttons that folds out of the menu button, and their "new" badges.
class mainBtns : public Component {
public:
    /// Its parameter "on_menu" is true while the bar is folded out.
    Ref<Animator> anim;
    Ref<Button> menuBtn;
    Ref<Button> storeBtn;
    Ref<Button> charaPanelBtn;
    Ref<Button> storyPanelBtn;
    /// The bar closes up while this one's object is inactive.
    Ref<Button> flyerPanelBtn;
    Ref<Button> levelPanelBtn;
    Ref<Button> infoPanelBtn;
    Ref<poyorin::animateMenuPanels> animateMenuPanels;
    Template newIcon;

    void onClickMenu();
    /// Adds a badge for a thing that was unlocked, or removes one for a thing that was looked at.
    void showNewIcon(contentsType type, int id, bool isShow);

private:
    void onCreate() override;
    void onStart() override;
    void showSaveLoadNewIcon();
    void addBadge(const Button& button) const;
    Button& buttonFor(contentsType type) const;

    bool isOpenMenu = false;
};

}  // namespace poyorin
