/*
 * Declares the wall and its rows, which work in both directions. The wall makes a row through
 * Create, and a tap on that row goes from ClickBtn back to the static ClickContent. The wall also
 * keeps references to its rows, so that it can find one by app ID and remove it.
 */
#pragma once

#include "VnAds/views/WallView.h"
#include "VornelliOfferWall/Library.h"

namespace Vornelli::OfferWall {

class OfferWallView;
class VornelliOfferWall;

/// A row whose button shows the reward.
class OfferWallViewContent : public Ads::AppRow {
public:
    static constexpr const char* templatePath = "VornelliOfferWall/OfferWallContent";

    Ref<Text> getBtnTxt;
    Ref<Image> getBtnIcon;
    // A copy, so that a tap and the search by app ID need nothing but the row.
    vnAdsNativeContent Data;

    static OfferWallViewContent& Create(const OfferWallView& offerWallView, Object& parent,
                                        const vnAdsNativeContent& content);
    void SetUp(const OfferWallView& offerWallView, const vnAdsNativeContent& data);
    void ClickBtn() const;
    // Leaves the wall's list alone, so the caller has to erase the entry there.
    void DestroyContent() const { object().destroy(); }

private:
    void onCreate() override {
        getBtn->onClick.add(this, [this] { ClickBtn(); });
    }
};

/// The list of the apps that still pay a reward.
class OfferWallView : public Ads::ClosableView {
public:
    static constexpr const char* templatePath = "VornelliOfferWall/OfferWall";
    static inline Ref<OfferWallView> instance;

    Ref<Object> contentsParent;
    Ref<Text> titleTxt;
    Ref<Text> installTxt;
    Ref<VornelliOfferWall> OfferWall;

    /// One that is open already stays as it is.
    static OfferWallView& CreateAndShow(VornelliOfferWall& offerWall);
    OfferWallViewContent& CreateView(const vnAdsNativeContent& content) const;
    static void ClickContent(const vnAdsNativeContent& content);

private:
    void SetUp(VornelliOfferWall& offerWall);
    Routine addRows();
    void OnInstalledReward(int appID);

    std::vector<Ref<OfferWallViewContent>> contents;
};

}  // namespace Vornelli::OfferWall
