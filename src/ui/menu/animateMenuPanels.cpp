/*
 * Swaps the menu panels so that one at most is open, and counts closings to time the ads. `show`
 * closes the old panel through `close`, so a switch counts just as a plain closing does.
 */
#include "ui/menu/animateMenuPanels.h"

#include <utility>

#include "VornelliMediationCore/VornelliMediation.h"
#include "engine/widgets/Widget.h"

namespace poyorin {
namespace {

void leaveGame() {
    if (app().facts().platform == platform::Platform::android) {
        app().service<platform::Device>().moveToBackground();
    } else {
        app().quit();
    }
}

}  // namespace

void animateMenuPanels::onStart() {
    AndroidBackBtn::OnClickEmpty().add(this, leaveGame);
}

void animateMenuPanels::show(panelName name) {
    // Without this, asking for the open panel again would close it and count towards an ad.
    if (name == nowOpen) return;
    close(nowOpen);
    // Has to follow `close`, which resets `nowOpen`.
    nowOpen = name;
    if (name == panelName::empty) return;
    setShown(name, true);
    AndroidBackBtn::Add(this);
}

void animateMenuPanels::close(panelName name) {
    nowOpen = panelName::empty;
    countEndShowInterstitial(name);
    setShown(name, false);
}

void animateMenuPanels::Close() {
    close(nowOpen);
    AndroidBackBtn::Remove(this);
}

Ref<Object>* animateMenuPanels::slotOf(panelName name) {
    switch (name) {
        case panelName::store: return &store;
        case panelName::chara: return &charaPanel;
        case panelName::story: return &storyPanel;
        case panelName::flyer: return &flyerPanel;
        case panelName::level: return &levelPanel;
        case panelName::info: return &infoPanel;
        default: return nullptr;
    }
}

void animateMenuPanels::setShown(panelName name, bool isShown) {
    blackBg->object().setActive(isShown);
    if (const Ref<Object>* panel = slotOf(name); panel && *panel) (*panel)->setActive(isShown);
}

void animateMenuPanels::countEndShowInterstitial(panelName name) {
    if (name != panelName::chara && name != panelName::story) return;
    // Every second closing of these two panels acts, and shows and loads take turns: the 2nd shows
    // an ad, the 4th loads one, the 6th shows again.
    if (++showForInterCount % 2 != 0) return;

    // The turn passes even when there is no interstitial to use.
    const bool loads = std::exchange(loadOrShowAd, !loadOrShowAd);
    const auto interstitial = Vornelli::Mediation::VornelliMediation::Interstitial();
    if (!interstitial) return;
    if (loads) {
        interstitial->LoadAd();
    } else {
        interstitial->ShowInterstitial(nullptr);
    }
}

}  // namespace poyorin
