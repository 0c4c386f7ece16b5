#include "VnAds/views/InterstitialView.h"

#include "VnAds/VornelliAds.h"

namespace Vornelli::Ads {

InterstitialView& InterstitialView::Create(VornelliAds& ads, const vnAdsInterContent& content,
                                           const vnAdsMeta& meta) {
    if (!instance) {
        instance = instantiateView<InterstitialView>(VNADS_SETTING::templates::INTERSTITIAL,
                                                     ads.UIParent());
        instance->SetUp(ads, content, meta);
    }
    return *instance;
}

void InterstitialView::SetUp(VornelliAds& ads, const vnAdsInterContent& content,
                             const vnAdsMeta& shownMeta) {
    ads_ = ads;
    meta = shownMeta;
    stopAllRoutines();
    run(playPoster(render, content));
}

void InterstitialView::onCreate() {
    ClosableView::onCreate();
    openBtn->onClick.add(this, &InterstitialView::openStorePage);
}

void InterstitialView::openStorePage() {
    ads_->SelectContent(meta, AdsType::Interstitial);
    Close();
}

}  // namespace Vornelli::Ads
