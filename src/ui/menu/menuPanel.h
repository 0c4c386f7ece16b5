#pragma once

#include "core/Game.h"
#include "core/enums.h"

namespace poyorin {

class animateMenuPanels;

/// The base of the menu's panels. It sits on an object that stays active, so that it hears of
/// events while the panel is closed.
class menuPanel : public Component {
public:
    /// What the switcher shows and hides.
    Ref<Object> wrap;
    /// Optional.
    Ref<Button> backBtn;
    Ref<poyorin::animateMenuPanels> animateMenuPanels;
    panelName type = panelName::empty;

    virtual void close();

protected:
    /// An override calls this first.
    void onCreate() override;
    /// Leaves the screen alone when another panel, such as a reached goal, has taken over.
    void closeIfOpen();
};

/// Sits on a panel's `wrap` and reports each opening.
class PanelInner : public Component {
public:
    Event<> myOnEnable;

private:
    void onEnable() override { myOnEnable(); }
};

}  // namespace poyorin
