/*
 * Declares two closable dialogs, each opened through a static method that takes the parent and the
 * contents and returns the new view.
 */
#pragma once

#include "VnAds/views/View.h"
#include "VornelliOfferWall/Library.h"

namespace Vornelli::OfferWall {

// Used only by reference here, so the declaration is enough.
class VornelliOfferWall;

/// Thanks the player for an install and shows what it pays.
class InstalledRewardDialog : public Ads::ClosableView {
public:
    static constexpr const char* templatePath = "VornelliOfferWall/InstalledRewardDialog";

    // `SetUp` uses these without a null test, so each has to be set before it runs.
    Ref<Image> appIcon;
    Ref<Text> appTitleTxt;
    Ref<Image> rewardIcon;
    Ref<Text> rewardTxt;
    Ref<Text> titleTxt;
    Ref<Text> thanksTxt;

    static InstalledRewardDialog& CreateAndShow(const VornelliOfferWall& offerWall,
                                                Ref<Object> parent,
                                                const vnAdsNativeContent& content);
    void SetUp(const VornelliOfferWall& offerWall, const vnAdsNativeContent& content) const;
};

// Takes finished texts instead of the offer wall, so it can also be shown before `Initialize`.
class MessageDialog : public Ads::ClosableView {
public:
    static constexpr const char* templatePath = "VornelliOfferWall/MessageDialog";

    Ref<Text> title;
    Ref<Text> message;

    static MessageDialog& CreateAndShow(Ref<Object> parent, std::string titleTxt,
                                        std::string messageTxt);
};

}  // namespace Vornelli::OfferWall
