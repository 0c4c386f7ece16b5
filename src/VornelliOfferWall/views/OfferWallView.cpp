/*
 * Builds the offer wall and keeps its list in step with the installs. CreateAndShow makes the wall
 * if there is none, and SetUp then fills in its texts, starts addRows and listens for rewarded
 * installs. addRows makes one row for each eligible app, and OnInstalledReward takes the row of a
 * rewarded app out again.
 */
#include "VornelliOfferWall/views/OfferWallView.h"

#include "VornelliOfferWall/views/RewardLabel.h"

namespace Vornelli::OfferWall {

OfferWallViewContent& OfferWallViewContent::Create(const OfferWallView& offerWallView,
                                                   Object& parent,
                                                   const vnAdsNativeContent& content) {
    auto& row = Ads::instantiateView<OfferWallViewContent>(templatePath, parent);
    row.SetUp(offerWallView, content);
    return row;
}

void OfferWallViewContent::SetUp(const OfferWallView& offerWallView,
                                 const vnAdsNativeContent& data) {
    Data = data;
    show(data.Meta, data.Sprite);
    showReward(*offerWallView.OfferWall, data.Meta.appID, *getBtnTxt, *getBtnIcon);
}

void OfferWallViewContent::ClickBtn() const {
    OfferWallView::ClickContent(Data);
}

OfferWallView& OfferWallView::CreateAndShow(VornelliOfferWall& offerWall) {
    if (!instance) {
        instance = Ads::instantiateView<OfferWallView>(templatePath, offerWall.UIParent());
        instance->SetUp(offerWall);
    }
    return *instance;
}

OfferWallViewContent& OfferWallView::CreateView(const vnAdsNativeContent& content) const {
    return OfferWallViewContent::Create(*this, *contentsParent, content);
}

void OfferWallView::ClickContent(const vnAdsNativeContent& content) {
    VornelliOfferWall::MoveToStorePage(content.Meta);
}

void OfferWallView::SetUp(VornelliOfferWall& offerWall) {
    // Comes first, because addRows reads OfferWall and so does the SetUp of each row it makes.
    OfferWall = offerWall;
    titleTxt->text = offerWall.Localize->GetTxt("InstallDialogTitle");
    installTxt->text = offerWall.Localize->GetTxt("InterstitialDialogPleaseInstall");
    run(addRows());
    VornelliOfferWall::OnInstalledReward().add(this, &OfferWallView::OnInstalledReward);
}

Routine OfferWallView::addRows() {
    // A copy, because the loop spans many frames and the list in NativeData could change between
    // two of them.
    const std::vector<vnAdsNativeContent> apps = OfferWall->NativeData->Contents;
    for (const vnAdsNativeContent& content : apps) {
        const int appID = content.Meta.appID;
        if (VornelliOfferWall::AppInstallState(appID) == InstallState::Installed) continue;
        if (!OfferWall->AppState()->IsEnableAppID(appID)) continue;
        contents.emplace_back(CreateView(content));
        // One row a frame spreads the cost: 20 eligible apps take 20 frames, while skipped ones
        // take none.
        co_await nextFrame();
    }
}

void OfferWallView::OnInstalledReward(int appID) {
    // A reference may have gone empty by now, hence the test before Data is read.
    const auto row = std::ranges::find_if(
        contents, [appID](const auto& each) { return each && each->Data.Meta.appID == appID; });
    // An app that was skipped, or that addRows has not reached yet, has no row to remove.
    if (row == contents.end()) return;
    (*row)->DestroyContent();
    contents.erase(row);
}

}  // namespace Vornelli::OfferWall
