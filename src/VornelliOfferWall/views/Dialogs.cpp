/*
 * Creates each dialog from its template under the given parent, fills in its texts and images, and
 * returns it.
 */
#include "VornelliOfferWall/views/Dialogs.h"

#include "VornelliOfferWall/views/RewardLabel.h"

namespace Vornelli::OfferWall {

InstalledRewardDialog& InstalledRewardDialog::CreateAndShow(const VornelliOfferWall& offerWall,
                                                            Ref<Object> parent,
                                                            const vnAdsNativeContent& content) {
    auto& dialog = Ads::instantiateView<InstalledRewardDialog>(templatePath, parent);
    dialog.SetUp(offerWall, content);
    return dialog;
}

void InstalledRewardDialog::SetUp(const VornelliOfferWall& offerWall,
                                  const vnAdsNativeContent& content) const {
    appIcon->sprite = content.Sprite;
    appTitleTxt->text = content.Meta.appName;
    showReward(offerWall, content.Meta.appID, *rewardTxt, *rewardIcon);
    // `Localize` must be filled by now. The `reward` routine ensures this by waiting for the
    // loaded state, whose client `Initialize` creates only after the texts.
    titleTxt->text = offerWall.Localize->GetTxt("InstallDialogTitle");
    thanksTxt->text = offerWall.Localize->GetTxt("InstallDialogThanks");
}

MessageDialog& MessageDialog::CreateAndShow(Ref<Object> parent, std::string titleTxt,
                                            std::string messageTxt) {
    auto& dialog = Ads::instantiateView<MessageDialog>(templatePath, parent);
    // Both strings were taken by value, so they can be moved into the view.
    dialog.title->text = std::move(titleTxt);
    dialog.message->text = std::move(messageTxt);
    return dialog;
}

}  // namespace Vornelli::OfferWall
