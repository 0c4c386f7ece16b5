/*
 * Waits for the delegate to say that it cannot load, then loads an interstitial and checks on each
 * update whether it is ready or the time is up. Once it is ready, the delegate's next start shows
 * it, and the callback of the show passes the reward on.
 */
#include "VornelliMediationCore/admob/AdmobCantShowVideoClient.h"

#include "VornelliMediationCore/VornelliMediation.h"

namespace Vornelli::Mediation {

void AdmobCantShowVideoClient::SetAd(Ref<ICantLoadAdsDelegate> ad) {
    Ad = ad;
    Ad->OnCantLoadAds.add(this, &AdmobCantShowVideoClient::OnStartAds);
    Ad->OnCancelCantLoadAds.add(this, &AdmobCantShowVideoClient::OnCancelLoadAds);
}

void AdmobCantShowVideoClient::onUpdate() {
    if (!IsStartLoadOtherAd) return;
    timeElapsed += frameTime();
    if (VornelliMediation::Interstitial()->IsLoaded()) {
        IsStartLoadOtherAd = false;
        // Subscribed only now, so that a start shows the interstitial only after one was found
        // ready.
        Ad->OnAdStarted.add(this, &AdmobCantShowVideoClient::OnAdStarted);
        Ad->EndLoadingForCantLoadAds();
    } else if (timeElapsed >= ADS_LOAD_TIME_OUT) {
        OnCancelLoadAds();
        Ad->CancelCantLoadAds();
    }
}

void AdmobCantShowVideoClient::OnStartAds() {
    VornelliMediation::Interstitial()->LoadAd();
    Ad->StartLoadingForCantLoadAds();
    // Drops a subscription left by an earlier offer, which would otherwise react to a start while
    // this load is still running.
    Ad->OnAdStarted.remove(this);
    timeElapsed = 0;
    IsStartLoadOtherAd = true;
}

void AdmobCantShowVideoClient::OnCancelLoadAds() {
    IsStartLoadOtherAd = false;
    Ad->OnAdStarted.remove(this);
}

void AdmobCantShowVideoClient::OnAdStarted() {
    VornelliMediation::Interstitial()->ShowInterstitial(
        [self = Ref<AdmobCantShowVideoClient>(this)] {
            // The callback is kept until the interstitial ends, by when this component may be
            // gone.
            if (!self) return;
            self->OnCancelLoadAds();
            self->Ad->RewordedForCantLoadAds();
        });
}

}  // namespace Vornelli::Mediation
