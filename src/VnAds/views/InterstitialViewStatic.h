#pragma once

#include "VnAds/views/Banner.h"

namespace Vornelli::Ads {

/// A banner that leads straight to its app's store page.
class InterstitialViewStatic : public Banner {
public:
    Event<int> OnClickAds;

    static InterstitialViewStatic& Attach(Button& button);
    /// Gives the button the poster whose turn it is, and tells whether there was one.
    static void showNext(Ref<Button> button, std::function<void(bool)> shown);

    void LoadContent(const vnAdsInterContent& content, std::string storeUrl);
    void ClickBtn() override;

private:
    int appID_ = 0;
    std::string url;
};

/// Fills buttons with the banners of the house ads.
class VornelliAdsInterstitialBtns : public BannerButtons {
    void onStart() override;
    void fill(Ref<Button> button, Filled filled) override;
};

}  // namespace Vornelli::Ads
