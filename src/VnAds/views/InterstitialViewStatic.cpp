#include "VnAds/views/InterstitialViewStatic.h"

#include "VnAds/VornelliAds.h"

namespace Vornelli::Ads {

InterstitialViewStatic& InterstitialViewStatic::Attach(Button& button) {
    return attach<InterstitialViewStatic>(button);
}

void InterstitialViewStatic::showNext(Ref<Button> button, std::function<void(bool)> shown) {
    VornelliAds::GetInterstitial(
        [button, shown = std::move(shown)](bool success, const vnAdsMeta* meta,
                                           const vnAdsInterContent* content) {
            if (success && button) Attach(*button).LoadContent(*content, meta->androidUrl);
            shown(success);
        });
}

void InterstitialViewStatic::LoadContent(const vnAdsInterContent& content, std::string storeUrl) {
    appID_ = content.appID;
    url = std::move(storeUrl);
    show(content);
}

void InterstitialViewStatic::ClickBtn() {
    OnClickAds(appID_);
    app().openUrl(url);
}

void VornelliAdsInterstitialBtns::onStart() {
    for (const Ref<Button>& button : btns) InterstitialViewStatic::Attach(*button);
    BannerButtons::onStart();
}

void VornelliAdsInterstitialBtns::fill(Ref<Button> button, Filled filled) {
    InterstitialViewStatic::showNext(button, std::move(filled));
}

}  // namespace Vornelli::Ads
