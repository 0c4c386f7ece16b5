/*
 * Holds the builders for the house ads' views and registers them under the paths that the ad
 * library defines. A builder receives a bare root, dresses it with the shared kit, adds the
 * library's view component and fills in that component's buttons, pictures and parents. The
 * builders supply looks and links; the ad's own content is not set here.
 */
#include "VnAds/VNADS_SETTING.h"
#include "VnAds/views/InterstitialView.h"
#include "VnAds/views/NativeIcon.h"
#include "scenes/houseAds/AdKit.h"

namespace poyorin::adKit {
namespace {

namespace Ads = Vornelli::Ads;

void interstitial(Object& root) {
    Object& window = screen(root, "houseInterstitial", {864, 616});
    auto& view = root.add<Ads::InterstitialView>();
    view.render = kit::pictureFrame(window, "poster", {800, 450});
    view.render->object().docked(anchor::top).at(0, -32);
    view.openBtn = lineButton(window, "open", kit::Tone::green, {320, 80}, line::takeALook);
    view.openBtn->object().docked(anchor::bottom).at(0, 32);
    // The poster passes its tap on to the open button's onClick, so whatever listens to the button
    // answers the picture too. openBtn is looked up at the time of the tap, through the view.
    kit::makeButton(*view.render).onClick.add(&view, [&view] { view.openBtn->onClick(); });
    view.closeBtn = closeButton(window);

    Object& mark = kit::box(window, "mark", "tag", {96, 40}).object();
    mark.docked(anchor::bottomLeft).at(36, 54);
    kit::line(kit::label(mark, "label", {84, 36}, 20), line::ad);
}

void wall(Object& root) {
    // This window has a height of its own, 540 instead of wallSize.y, but keeps the width, from
    // which rowSize is worked out.
    Object& window = screen(root, "houseWall", {wallSize.x, 540});
    auto& view = root.add<Ads::WallView>();
    view.contentsParent = wallList(window, 58);
    kit::line(kit::titlePlate(window, 380), line::ourPicks);
    view.closeBtn = closeButton(window);
}

void wallContent(Object& root) {
    auto& row = root.add<Ads::WallViewContet>();
    dressRow(row, kit::Tone::green);
    kit::line(*row.getBtn->object().getBelow<Text>(), line::get);
}

void nativeIcon(Object& root) {
    // The extra 64 makes room for the info button below the icon: 116 + 64 = 180, and the icon's
    // 116 and the button's 56 leave a gap of 8.
    auto& icon = root.sized(iconSize.x, iconSize.y + 64).add<Ads::NativeIcon>();
    icon.adsBtn = kit::makeButton(kit::pictureFrame(root, "icon", iconSize));
    icon.adsBtn->object().docked(anchor::top);
    icon.infoBtn = kit::roundButton(root, "about", "roundWhite", "info", 56);
    icon.infoBtn->object().docked(anchor::bottom);
}

void information(Object& root) {
    Object& window = screen(root, "adInformation", {680, 340});
    kit::line(kit::titlePlate(window, 440), line::aboutAds);
    kit::line(kit::label(window, "text", {590, 150}), line::aboutAdsText).object().at(0, 34);
    root.add<Ads::Infomation>().closeBtn = okButton(window);
}

}  // namespace

void addHouseAdTemplates() {
    namespace paths = Ads::VNADS_SETTING::templates;
    // The keys are the library's own constants, so the names used to register and to look up
    // cannot drift apart.
    assets().addTemplate(paths::INTERSTITIAL, interstitial);
    assets().addTemplate(paths::WALL, wall);
    assets().addTemplate(paths::WALL_CONTENT, wallContent);
    assets().addTemplate(paths::ICON, nativeIcon);
    assets().addTemplate(paths::INFOMATION, information);
}

}  // namespace poyorin::adKit
