/*
 * Registers the ad templates, puts the two ad libraries into a scene and builds the "more games"
 * screen with its button on the HUD. buildHouseAds makes one canvas, hands it to the libraries as
 * the parent for their views, and then hangs the controller and the screen on it. The screen has
 * two shelves on the same columns: the upper leads to the offer wall, the lower to the house wall
 * and holds the icons as well. The small helpers make and place objects, and MoreGames and the
 * banner components keep them.
 */
#include "scenes/houseAds/HouseAds.h"

#include "VnAds/VornelliAds.h"
#include "VnAds/sample/VnAdsLoadSample.h"
#include "VnAds/views/InterstitialViewStatic.h"
#include "VornelliOfferWall/VornelliOfferWall.h"
#include "VornelliOfferWall/views/OfferWallInterstitialStatic.h"
#include "ads/house/MoreGames.h"
#include "ads/house/VornelliAdsController.h"
#include "ads/house/VornelliOfferWallRewardable.h"
#include "engine/assets/KeyValueStore.h"
#include "engine/graphics/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Scenes.h"
#include "scenes/houseAds/AdKit.h"
#include "scenes/hud/Hud.h"
#include "scenes/panels/PanelKit.h"

namespace poyorin {
namespace {

constexpr Vec2 bannerSize{384, 216};
// Both columns are centres, measured from the middle of the window. Banners 384 wide cover -520 to
// -136 and -116 to 268, with 20 between them. The "all" button at 408 covers 296 to 520, so a
// window 1120 wide keeps 40 free on either side.
constexpr float firstColumn = -328;
constexpr float secondColumn = 76;

/// A heading over room for two banners, with a button named "all" after them.
Object& shelf(Object& window, std::string name, int headingLine, float y, kit::Tone tone) {
    Object& row = window.addChild(std::move(name)).at(0, y);
    kit::heading(row, "heading", headingLine, {bannerSize.x - 12, 44})
        .object()
        .at(firstColumn, 132);
    adKit::lineButton(row, "all", tone, {224, 80}, adKit::line::seeAll).object().at(408, 0);
    return row;
}

/// A well shows where the banner will be.
Button& bannerButton(Object& row, std::string name, float x) {
    // The well is 8 smaller than the banner each way, so a banner that fills its frame covers it
    // completely.
    kit::box(row, "well", "well", bannerSize - Vec2{8, 8}).object().at(x, 0);
    Button& button = kit::makeButton(kit::pictureFrame(row, std::move(name), bannerSize));
    button.object().at(x, 0);
    return button;
}

/// Returns the parent for the icons.
Object& iconRow(Object& parent, Vec2 position) {
    constexpr auto across = RowLayout::Direction::across;
    ScrollView& view = kit::scrollView(parent, "icons", {bannerSize.x, 190}, across);
    view.object().parent()->at(position);
    // The spacing shares out what three icons leave of a banner's width: (384 - 3 * 116) / 2 = 18.
    // Three icons fill the view exactly, and further ones have to be scrolled to.
    view.content->add<RowLayout>((bannerSize.x - 3 * adKit::iconSize.x) / 2);
    return *view.content;
}

/// It shrinks away when it is spent.
recommendAd& recommendedButton(Object& window) {
    // The button lies just above the lower shelf's "all" button: that one reaches up to -166 + 40
    // = -126, and this one begins at -72 - 40 = -112. The clips scale the holder, not the button,
    // which keeps its own scale.
    Object& holder = window.addChild("recommended").at(408, -72);
    auto& ad = holder.add<recommendAd>();
    ad.btn =
        adKit::lineButton(holder, "button", kit::Tone::blue, {224, 80}, adKit::line::recommended);
    ad.anim = holder.add<Animator>();
    ad.anim->onBool("active", true).scale(holder, {{0, 0}, {0.2F, 1, Ease::back}});
    ad.anim->onBool("active", false).scale(holder, {{0, 1}, {0.15F, 0}});
    return ad;
}

void buildMoreGames(Object& canvas, Object& hud) {
    auto& more = canvas.add<MoreGames>();
    more.openButton = kit::roundButton(hud, "moreGamesBtn", "roundCream", "heart", 62);
    // The HUD's info button is centred at 45 and is 62 wide, so it ends at 76. This one starts at
    // 119 - 31 = 88, which leaves 12 between them.
    more.openButton->object().anchored(anchor::topLeft).at(119, -45).hidden();

    // Hidden before anything is attached, so that the component that hides the HUD does not take
    // effect until the screen is opened.
    more.screen = canvas.addChild("").hidden();
    Object& window = adKit::screen(*more.screen, "moreGames", {1120, 626});
    hideHudBehind(*more.screen, hud);
    kit::line(kit::titlePlate(window, 380), adKit::line::moreGames);
    more.closeButton = adKit::closeButton(window);

    Object& offers = shelf(window, "offers", adKit::line::installBonus, 112, kit::Tone::yellow);
    auto& offerBanners = offers.add<Vornelli::OfferWall::VornelliOfferWallInterstitialBtns>();
    // These need the same order as the columns if the first banner is to stand on the left.
    offerBanners.btns = {bannerButton(offers, "banner0", firstColumn),
                         bannerButton(offers, "banner1", secondColumn)};
    offerBanners.isReLoadOnEnable = true;
    // shelf() returns the row and not its button, so the button is found by the name that shelf()
    // gave it. The two names must change together.
    more.offerWallButton = offers.find("all")->get<Button>();

    Object& picks = shelf(window, "picks", adKit::line::ourPicks, -166, kit::Tone::cream);
    auto& houseBanners = picks.add<Vornelli::Ads::VornelliAdsInterstitialBtns>();
    houseBanners.btns.emplace_back(bannerButton(picks, "banner0", firstColumn));
    houseBanners.isReLoadOnEnable = true;
    // The house shelf has a single banner. The icons take the second column, where the upper shelf
    // has its other banner.
    more.iconParent = iconRow(picks, {secondColumn, -6});
    more.houseWallButton = picks.find("all")->get<Button>();
    more.recommended = recommendedButton(window);
}

Button& sampleButton(Object& window, std::string name, std::string label, float x) {
    Button& button = kit::button(window, std::move(name), kit::Tone::blue, {280, 76});
    // The label is set as plain text and not from the text table, as is the title of the sample's
    // window.
    button.object().at(x, -220).getBelow<Text>()->text = std::move(label);
    return button;
}

void buildSampleScene(Object& scene) {
    // The sample empties the store, which must not be the player's.
    keyValueStore().open("houseAdsSample");
    scene.addChild("camera").add<Camera>().background = kit::meadow;
    Object& canvas = kit::canvas(scene, "sample", kit::Layer::houseAds);
    Object& window = kit::window(canvas, {860, 590});
    kit::titlePlate(window, 380).text = "House Ads";

    // The sample component gets its output label, the parent for icons and its two buttons here.
    // The library object follows, with the same canvas as the parent for its views.
    auto& sample = canvas.add<vnAdsLoadSample::VnAdsLoadSample>();
    sample.ShareTxt = kit::label(window, "info", {780, 190}, 22);
    sample.ShareTxt->object().at(0, 144);
    sample.IconParent = window.addChild("icons").at(0, -54);
    sample.IconParent->add<RowLayout>(18.0F);
    sample.InterBtn = sampleButton(window, "interstitial", "Interstitial", -156);
    sample.WallBtn = sampleButton(window, "wall", "Wall", 156);
    scene.addChild("VornelliAds").add<Vornelli::Ads::VornelliAds>().uiParent = canvas;
}

}  // namespace

void installHouseAds() {
    adKit::addHouseAdTemplates();
    adKit::addOfferWallTemplates();
    app().scenes().add("VnAdsLoadSample", buildSampleScene);
}

void buildHouseAdLibraries(Object& scene, Ref<Object> uiParent) {
    // `uiParent` is passed on as it comes, null included, so neither library may count on having a
    // parent here.
    scene.addChild("VornelliAds").add<Vornelli::Ads::VornelliAds>().uiParent = uiParent;
    Object& offerWall = scene.addChild("VornelliOfferWall");
    offerWall.add<Vornelli::OfferWall::VornelliOfferWall>().uiParent = uiParent;
    offerWall.add<VornelliOfferWallRewardable>().installRewardIcon =
        assets().sprite("ui/icon/coin");
}

void buildHouseAds(Object& scene) {
    Object& canvas = kit::canvas(scene, "houseAds", kit::Layer::houseAds);
    buildHouseAdLibraries(scene, canvas);
    canvas.add<VornelliAdsController>();
    // The HUD must already be in the scene under the name "hud", with its CanvasGroup: the open
    // button is placed on it, and the screen fades it out.
    buildMoreGames(canvas, *scene.find("hud"));
}

}  // namespace poyorin
