/*
 * Loads a banner through the ad SDK, making a view when none is held or the held one was
 * destroyed. A load asked for before initialization goes to loadOnceInitialized instead. The
 * handlers destroy the view on a failed load or a close, so the next load starts with a new one.
 */
#include "VornelliMediationCore/admob/AdmobBannerClient.h"

namespace Vornelli::Mediation {

void AdmobBannerClient::LoadAd() {
    if (initialized) {
        _LoadAd();
    } else {
        loadOnceInitialized();
    }
}

void AdmobBannerClient::ShowBannerView() {
    if (banner) banner->show();
}

void AdmobBannerClient::HideBannerView() {
    if (banner) banner->hide();
}

void AdmobBannerClient::DestroyBannerView() {
    // The member is emptied before the view is destroyed, so a second call finds nothing to do.
    if (const auto view = std::exchange(banner, nullptr)) view->destroy();
}

void AdmobBannerClient::_LoadAd() {
    if (!banner || banner->isDestroyed()) createView();
    banner->load({.testDevices = {"SIMULATOR"}});
}

void AdmobBannerClient::createView() {
    banner = app().service<platform::AdSdk>().createAd({platform::AdFormat::banner, AdmobBannerID(),
                                                        platform::BannerSize::standard,
                                                        platform::BannerPosition::top});
    // The view goes first, so that whoever hears the report can load a new one.
    const auto endingView = [view = std::weak_ptr(banner)](const Action& report) {
        // The view is held weakly because it owns this handler, and a strong pointer would make
        // the two keep each other alive.
        return [view, report] {
            if (const auto ad = view.lock()) ad->destroy();
            report();
        };
    };
    banner->handlers = {
        .loaded = queued([this] { OnAdLoaded(); }),
        .failedToLoad = endingView(queued([this] { OnAdFailedToLoad(); })),
        .opening = queued([this] { OnAdOpening(); }),
        .closed = endingView(queued([this] { OnAdClosed(); })),
    };
}

}  // namespace Vornelli::Mediation
