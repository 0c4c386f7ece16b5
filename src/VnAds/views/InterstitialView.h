#pragma once

#include "VnAds/views/View.h"

namespace Vornelli::Ads {

class VornelliAds;

/// One app's poster over the whole screen.
class InterstitialView : public ClosableView {
public:
    static inline Ref<InterstitialView> instance;

    Ref<Image> render;
    Ref<Button> openBtn;

    /// One that is open already stays as it is.
    static InterstitialView& Create(VornelliAds& ads, const vnAdsInterContent& content,
                                    const vnAdsMeta& meta);
    void SetUp(VornelliAds& ads, const vnAdsInterContent& content, const vnAdsMeta& shownMeta);

private:
    void onCreate() override;
    void openStorePage();

    Ref<VornelliAds> ads_;
    vnAdsMeta meta;
};

}  // namespace Vornelli::Ads
