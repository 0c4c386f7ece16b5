#pragma once

#include "engine/widgets/Canvas.h"
#include "ui/menu/animateMenuPanels.h"

namespace poyorin {

/// Keeps an open pop-up out of the way while a reached goal is shown, which a purchase may cause.
/// It comes back afterwards, so that the toy just bought can still be placed.
class YieldsToGoals : public CanvasGroup {
public:
    Ref<animateMenuPanels> switcher;

private:
    void onLateUpdate() override {
        const panelName open = switcher->nowOpenPage();
        // The closed level panel leaves its entry above the pop-up's, where it would waste a key.
        if (!blocksTaps && open == panelName::empty) AndroidBackBtn::Remove(switcher);
        blocksTaps = open != panelName::level;
        alpha = blocksTaps ? 1 : 0;
    }
};

}  // namespace poyorin
