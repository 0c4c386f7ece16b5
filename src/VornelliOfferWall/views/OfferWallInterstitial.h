#pragma once

#include "VnAds/views/View.h"
#include "VornelliOfferWall/Library.h"

namespace Vornelli::OfferWall {

class VornelliOfferWall;

/// One app's poster with its reward. It stays open until it is closed or the reward is paid.
class OfferWallInterstitial : public Ads::ClosableView {
public:
    static constexpr const char* templatePath = "VornelliOfferWall/Interstitial";

    Ref<Image> appImage;
    Ref<Text> appTitle;
    Ref<Button> moveToStoreBtn;
    Ref<Text> moveToStoreBtnTxt;
    Ref<Image> moveToStoreBtnIcon;
    Ref<Text> titleTxt;
    Ref<Text> descriptionTxt;

    static OfferWallInterstitial& CreateAndShow(const VornelliOfferWall& offerWall,
                                                Ref<Object> parent, const vnAdsMeta& meta,
                                                const vnAdsInterContent& content);

private:
    void SetUp(const VornelliOfferWall& offerWall, const vnAdsInterContent& content,
               const vnAdsMeta& meta);
};

}  // namespace Vornelli::OfferWall
