/*
 * Puts the next offer's poster on a banner button and opens that app's interstitial on a click.
 * Without an offer the button gets the house ads' next poster.
 */
#include "VornelliOfferWall/views/OfferWallInterstitialStatic.h"

#include "VnAds/views/InterstitialViewStatic.h"
#include "VornelliOfferWall/VornelliOfferWall.h"

namespace Vornelli::OfferWall {

OfferWallInterstitialStatic& OfferWallInterstitialStatic::Attach(Button& button) {
    return attach<OfferWallInterstitialStatic>(button);
}

void OfferWallInterstitialStatic::LoadContent(const vnAdsMeta& meta,
                                              const vnAdsInterContent& content) {
    // Kept for the click, which asks for the app by its id alone.
    appID_ = meta.appID;
    show(content);
}

void OfferWallInterstitialStatic::ClickBtn() {
    VornelliOfferWall::ShowInterstitial(appID_);
}

void VornelliOfferWallInterstitialBtns::onStart() {
    BannerButtons::onStart();
    // By the time the event is raised the paid app is stored as installed, so the reload passes it
    // over.
    VornelliOfferWall::OnInstalledReward().add(this, [this](int /*appID*/) { ReloadAds(); });
}

void VornelliOfferWallInterstitialBtns::fill(Ref<Button> button, Filled filled) {
    VornelliOfferWall::GetInterstitial(
        [button, filled = std::move(filled)](bool success, VornelliOfferWall& /*offerWall*/,
                                             const vnAdsMeta* meta,
                                             const vnAdsInterContent* content) {
            if (!success) return Ads::InterstitialViewStatic::showNext(button, filled);
            // The button may be gone by the time the poster arrives; `filled` is called even then.
            if (button) OfferWallInterstitialStatic::Attach(*button).LoadContent(*meta, *content);
            filled(true);
        });
}

}  // namespace Vornelli::OfferWall
