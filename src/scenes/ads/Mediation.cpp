#include "scenes/ads/Mediation.h"

#include "VornelliMediationCore/VornelliNativeAdsObj.h"
#include "VornelliMediationCore/admob/AdmobBannerClient.h"
#include "VornelliMediationCore/admob/AdmobCantShowVideoClient.h"
#include "VornelliMediationCore/admob/AdmobInitalizerClient.h"
#include "VornelliMediationCore/admob/AdmobInterstitialClient.h"
#include "VornelliMediationCore/admob/AdmobRewardBasedVideoClient.h"
#include "ads/adsManager.h"
#include "ads/otherAdManager.h"
#include "engine/assets/Assets.h"
#include "scenes/kit/Kit.h"
#include "scenes/standins/StandInAdSdk.h"

namespace poyorin {
namespace {

namespace mediation = Vornelli::Mediation;

void buildClients(Object& root) {
    root.add<mediation::AdmobInitalizerClient>();
    root.add<mediation::AdmobInterstitialClient>();
    root.add<mediation::AdmobRewardBasedVideoClient>();
    root.add<mediation::AdmobCantShowVideoClient>();
    root.add<mediation::AdmobBannerClient>();
}

/// A heading with the icon, a row of pictures, and the call to action under them.
void buildNativeView(Object& root, Vec2 pictureSize) {
    constexpr float width = 440;
    // The 190 beyond the picture's height make room for the heading above and the button below: a
    // picture 210 high gives a card of 440 by 400, one 128 high a card of 440 by 318.
    const Vec2 size{width, pictureSize.y + 190};
    auto& view = root.sized(size).add<mediation::VornelliNativeAdsObj>();
    Object& card = kit::box(root, "card", "card", size).object();

    view.IconRender = kit::pictureFrame(card, "icon", {64, 64});
    view.IconRender->object().docked(anchor::topLeft).at(20, -16);
    // The icon ends at 20 + 64 = 84, so the headline starts at 96; its width of 280 takes it to
    // 376, short of the mark in the right corner.
    view.HeadlineTextRender = kit::label(card, "headline", {width - 160, 64}, 24);
    view.HeadlineTextRender->object().docked(anchor::topLeft).at(96, -16);
    view.AdChoicesRender = kit::pictureFrame(card, "adChoices", {28, 28});
    view.AdChoicesRender->object().docked(anchor::topRight).at(-16, -16);

    view.ImageRenderParent = card.addChild("images");
    view.ImageRenderParent->add<RowLayout>(8.0F);
    // Only one picture is built, yet the view gets both it and its parent row.
    view.ImageRender = kit::pictureFrame(*view.ImageRenderParent, "image", pictureSize);

    Object& action = kit::button(card, "action", kit::Tone::green, {240, 64}).object();
    // The text is the button's own label, found below the object that kit::button made.
    view.CallToActionTextRender = action.docked(anchor::bottom).at(0, 20).getBelow<Text>();
}

}  // namespace

void installMediation() {
    using Paths = mediation::VornelliMediationDefine::RESOUCES_LOAD;
    assets().addTemplate(Paths::CLIENTS, buildClients);
    assets().addTemplate(Paths::NATIVE_ADS_1, [](Object& root) {
        buildNativeView(root, {400, 210});
    });
    assets().addTemplate(Paths::NATIVE_ADS_2, [](Object& root) {
        buildNativeView(root, {128, 128});
    });
    app().standIns().provide<platform::AdSdk, StandInAdSdk>();
}

void buildAdsManager(Object& scene) {
    scene.addChild("adsManager").add<adsManager>();
    scene.addChild("otherAdManager").add<otherAdManager>();
}

}  // namespace poyorin
