/*
 * Fills a view with one app's poster, texts and reward, then ties it to the store button and to
 * the event that closes it.
 */
#include "VornelliOfferWall/views/OfferWallInterstitial.h"

#include "VornelliOfferWall/views/RewardLabel.h"

namespace Vornelli::OfferWall {

OfferWallInterstitial& OfferWallInterstitial::CreateAndShow(const VornelliOfferWall& offerWall,
                                                            Ref<Object> parent,
                                                            const vnAdsMeta& meta,
                                                            const vnAdsInterContent& content) {
    auto& view = Ads::instantiateView<OfferWallInterstitial>(templatePath, parent);
    view.SetUp(offerWall, content, meta);
    return view;
}

void OfferWallInterstitial::SetUp(const VornelliOfferWall& offerWall,
                                  const vnAdsInterContent& content, const vnAdsMeta& meta) {
    showReward(offerWall, content.appID, *moveToStoreBtnTxt, *moveToStoreBtnIcon);
    titleTxt->text = offerWall.Localize->GetTxt("InstallDialogTitle");
    descriptionTxt->text = offerWall.Localize->GetTxt("InterstitialDialogPleaseInstall");
    appTitle->text = meta.appName;
    appImage->preserveAspect = true;
    run(Ads::playPoster(appImage, content));

    // `meta` is captured as a copy, because the click comes long after the reference passed in may
    // have ended.
    moveToStoreBtn->onClick.add(this, [meta] { VornelliOfferWall::MoveToStorePage(meta); });
    VornelliOfferWall::OnInstalledReward().add(this, [this, shownID = meta.appID](int appID) {
        // The event is raised for whichever app was paid, so the reward of another one leaves this
        // poster open.
        if (appID == shownID) Close();
    });
}

}  // namespace Vornelli::OfferWall
