/*
 * Holds the builders for the offer wall's list, its rows, its full-screen offer and its two
 * dialogs, and registers them under the paths that the view classes name. They follow the pattern
 * of the house ads, but titles, requests, amounts and button labels stay open: the views get the
 * Text and Image objects to fill in. Anything that shows a reward goes through rewardIcon, so that
 * the picture and the amount sit alike on buttons and in the dialog.
 */
#include "VornelliOfferWall/views/Dialogs.h"
#include "VornelliOfferWall/views/OfferWallInterstitial.h"
#include "VornelliOfferWall/views/OfferWallView.h"
#include "scenes/houseAds/AdKit.h"

namespace poyorin::adKit {
namespace {

namespace OfferWall = Vornelli::OfferWall;

constexpr float titleWidth = 440;

/// Puts an empty picture at the left end of `face`, and moves `amount` aside for it.
Image& rewardIcon(Object& face, Text& amount) {
    amount.object().stretched(36, 6).at(20, kit::lip);
    // The amount stays on one line beside the icon, which covers 20 to 62 from the left edge of
    // the face.
    amount.wraps = false;
    Image& icon = kit::pictureFrame(face, "reward", {42, 42});
    icon.object().docked(anchor::left).at(20, kit::lip);
    return icon;
}

Text& request(Object& window) {
    // The line keeps 40 free on both sides whatever the window: 840 wide on the wall, 688 on the
    // full-screen offer.
    Text& text = kit::label(window, "request", {window.frame.size.x - 80, 48}, 24);
    text.object().docked(anchor::top).at(0, -48);
    return text;
}

void wall(Object& root) {
    Object& window = screen(root, "offerWall", wallSize);
    auto& view = root.add<OfferWall::OfferWallView>();
    // The request starts 48 below the window's top and is 48 high, so it ends at 96. A list that
    // starts at 112 clears it by 16.
    view.contentsParent = wallList(window, 112);
    view.installTxt = request(window);
    view.titleTxt = kit::titlePlate(window, titleWidth);
    view.closeBtn = closeButton(window);
}

void wallContent(Object& root) {
    auto& row = root.add<OfferWall::OfferWallViewContent>();
    dressRow(row, kit::Tone::green);
    // The label made by dressRow is taken over as the amount, so the view writes the button's text
    // and no line of the text table is set.
    row.getBtnTxt = row.getBtn->object().getBelow<Text>();
    row.getBtnIcon = rewardIcon(row.getBtn->object(), *row.getBtnTxt);
}

void interstitial(Object& root) {
    Object& window = screen(root, "offerInterstitial", {768, 626});
    auto& view = root.add<OfferWall::OfferWallInterstitial>();
    view.descriptionTxt = request(window);
    view.appImage = kit::pictureFrame(window, "poster", {696, 392});
    // The poster starts 8 below the request and ends at 104 + 392 = 496, leaving 130 of the
    // window's 626 for the name and the button. Both of those reach up to 112 from the bottom
    // edge, 18 short of the poster.
    view.appImage->object().docked(anchor::top).at(0, -104);

    // The name covers 46 to 476 from the left, and the button starts at 768 - 36 - 240 = 492, so a
    // long name has to fit in its own box and cannot run under the button.
    view.appTitle = kit::label(window, "name", {430, 76}, 32);
    view.appTitle->alignment = anchor::left;
    view.appTitle->object().docked(anchor::bottomLeft).at(46, 36);
    view.moveToStoreBtn = kit::button(window, "get", kit::Tone::green, {240, 80}, 32);
    Object& button = view.moveToStoreBtn->object().docked(anchor::bottomRight).at(-36, 32);
    view.moveToStoreBtnTxt = button.getBelow<Text>();
    view.moveToStoreBtnIcon = rewardIcon(button, *view.moveToStoreBtnTxt);

    view.titleTxt = kit::titlePlate(window, titleWidth);
    view.closeBtn = closeButton(window);
}

void rewardDialog(Object& root) {
    Object& window = screen(root, "installReward", {620, 570});
    auto& dialog = root.add<OfferWall::InstalledRewardDialog>();
    // The rays share the icon's centre and are added before it. At 270 against 140 they stand out
    // 65 on every side.
    Image& rays = kit::picture(window, "rays", "ui/rays");
    rays.color = kit::honey;
    rays.object().sized(270, 270).at(0, 144);
    dialog.appIcon = kit::pictureFrame(window, "icon", {140, 140});
    dialog.appIcon->object().at(0, 144);
    dialog.appTitleTxt = kit::label(window, "name", {540, 50}, 32);
    dialog.appTitleTxt->object().at(0, 36);
    dialog.thanksTxt = kit::label(window, "thanks", {540, 44}, 24);
    dialog.thanksTxt->object().at(0, -14);

    Object& prize = kit::box(window, "prize", "well", {250, 80}).object().at(0, -96);
    // No size is given because rewardIcon stretches the label over the well.
    dialog.rewardTxt = kit::label(prize, "amount", {}, 40);
    dialog.rewardIcon = rewardIcon(prize, *dialog.rewardTxt);
    dialog.titleTxt = kit::titlePlate(window, titleWidth);
    dialog.closeBtn = okButton(window);
}

void messageDialog(Object& root) {
    Object& window = screen(root, "offerMessage", {640, 320});
    auto& dialog = root.add<OfferWall::MessageDialog>();
    dialog.title = kit::titlePlate(window, titleWidth);
    dialog.message = kit::label(window, "text", {560, 130});
    dialog.message->object().at(0, 34);
    dialog.closeBtn = okButton(window);
}

}  // namespace

// Must run before the offer wall library asks for any of these paths.
void addOfferWallTemplates() {
    assets().addTemplate(OfferWall::OfferWallView::templatePath, wall);
    assets().addTemplate(OfferWall::OfferWallViewContent::templatePath, wallContent);
    assets().addTemplate(OfferWall::OfferWallInterstitial::templatePath, interstitial);
    assets().addTemplate(OfferWall::InstalledRewardDialog::templatePath, rewardDialog);
    assets().addTemplate(OfferWall::MessageDialog::templatePath, messageDialog);
}

}  // namespace poyorin::adKit
