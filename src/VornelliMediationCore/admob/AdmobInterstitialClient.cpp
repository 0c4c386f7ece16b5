/*
 * Keeps one interstitial loaded ahead of its showing. LoadAd settles for an ad that is ready and
 * otherwise replaces the held one, unless that is on screen. A close runs the caller's callback,
 * drops the spent ad and starts the next load, so the cycle renews itself.
 */
#include "VornelliMediationCore/admob/AdmobInterstitialClient.h"

namespace Vornelli::Mediation {

bool AdmobInterstitialClient::IsLoaded() const {
    return initialized && interstitial && interstitial->isLoaded();
}

void AdmobInterstitialClient::LoadAd() {
    if (IsLoaded()) return EndLoading();
    if (initialized) {
        _LoadAd();
    } else {
        loadOnceInitialized();
    }
    StartLoading();
}

void AdmobInterstitialClient::ShowInterstitial(Action callBack) {
    if (IsLoaded()) interstitial->show();
    EndInterSticialCallBack = std::move(callBack);
}

void AdmobInterstitialClient::onPause(bool paused) {
    // Before the first request there is no ad, so a resume starts nothing then.
    if (!paused && interstitial && !IsLoaded()) LoadAd();
}

void AdmobInterstitialClient::_LoadAd() {
    if (interstitial) {
        // Destroyed now, it would never report its close, which is what loads the next one.
        if (interstitial->isShowing()) return;
        interstitial->destroy();
    }
    interstitial = app().service<platform::AdSdk>().createAd(
        {platform::AdFormat::interstitial, AdmobInterstitalID()});
    interstitial->handlers = {
        .loaded = queued([this] {
            OnAdLoaded();
            EndLoading();
        }),
        .failedToLoad = queued([this, failed = std::weak_ptr(interstitial)] {
            // The failed ad is captured by itself, because the member may hold a newer one when
            // this report runs. It is destroyed but not cleared from the member, which onPause
            // needs to be set before it tries again.
            OnAdFailedToLoad();
            if (const auto ad = failed.lock()) ad->destroy();
            StartLoading();
        }),
        .opening = queued([this] { OnAdOpening(); }),
        .closed = queued([this] { handleClosed(); }),
    };
    interstitial->load({.testDevices = {"SIMULATOR"}});
}

void AdmobInterstitialClient::handleClosed() {
    OnAdClosed();
    // Taken out before it runs, so that one callback serves one close.
    if (const Action callBack = std::exchange(EndInterSticialCallBack, nullptr)) {
        guarded("The callback of an interstitial", callBack);
    }
    // Dropped before LoadAd, so that _LoadAd cannot take it for an ad still on screen and return
    // early.
    if (const auto spent = std::exchange(interstitial, nullptr)) spent->destroy();
    LoadAd();
}

}  // namespace Vornelli::Mediation
