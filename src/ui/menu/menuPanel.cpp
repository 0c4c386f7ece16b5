/*
 * Closes a panel by passing its own `type` to the switcher, whether from the optional back button
 * or from an event that arrives while it is open.
 */
#include "ui/menu/menuPanel.h"

#include "engine/widgets/Button.h"
#include "ui/menu/animateMenuPanels.h"

namespace poyorin {

void menuPanel::onCreate() {
    if (backBtn) backBtn->onClick.add(this, &menuPanel::close);
}

void menuPanel::close() {
    animateMenuPanels->close(type);
}

void menuPanel::closeIfOpen() {
    if (animateMenuPanels->nowOpenPage() == type) close();
}

}  // namespace poyorin
