#pragma once

#include "VnAds/views/Banner.h"
#include "VornelliOfferWall/Library.h"

namespace Vornelli::OfferWall {

/// A banner that opens its app's interstitial.
class OfferWallInterstitialStatic : public Ads::Banner {
public:
    static OfferWallInterstitialStatic& Attach(Button& button);

    void LoadContent(const vnAdsMeta& meta, const vnAdsInterContent& content);
    void ClickBtn() override;

private:
    int appID_ = 0;
};

/// Fills buttons with the banners of the offer wall or, when it has none, of the house ads.
class VornelliOfferWallInterstitialBtns : public Ads::BannerButtons {
    void onStart() override;
    void fill(Ref<Button> button, Filled filled) override;
};

}  // namespace Vornelli::OfferWall
