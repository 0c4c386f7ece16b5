#pragma once

#include "core/Game.h"
#include "core/enums.h"
#include "ui/dialog/AndroidBackBtn.h"

namespace poyorin {

/// Keeps at most one menu panel open, over a dark backdrop, and paces the interstitial ads.
class animateMenuPanels : public Component, public IAndroidBackBtn {
public:
    Ref<Graphic> blackBg;
    Ref<Object> store;
    Ref<Object> charaPanel;
    Ref<Object> storyPanel;
    Ref<Object> flyerPanel;
    Ref<Object> levelPanel;
    Ref<Object> infoPanel;

    panelName nowOpenPage() const { return nowOpen; }
    /// Opens a panel in place of the one that is open.
    void show(panelName name);
    /// Hides that panel and the backdrop.
    void close(panelName name);
    /// The back key.
    void Close() override;

    /// The member that holds the object of that name; null for a name that has none.
    Ref<Object>* slotOf(panelName name);

private:
    void onStart() override;
    void setShown(panelName name, bool isShown);
    void countEndShowInterstitial(panelName name);

    panelName nowOpen = panelName::empty;
    int showForInterCount = 0;
    /// True when an interstitial has been shown and the next one has yet to be loaded.
    bool loadOrShowAd = false;
};

}  // namespace poyorin
