#include "core/gameManager.h"
#include "scenes/kit/Kit.h"
#include "scenes/social/Social.h"
#include "scenes/standins/LoggedAnalytics.h"
#include "scenes/standins/WindowMessages.h"
#include "scenes/standins/WindowShareSheet.h"
#include "social/hyoukaApp.h"
#include "social/screenShotBtn.h"
#include "social/sherePopUp.h"
#include "ui/helpers/TouchReporters.h"
#include "ui/menu/mainBtns.h"

namespace poyorin {
namespace {

void buildScreenshotButton(Object& hud) {
    Button& button = kit::roundButton(hud, "screenshotBtn", "roundCream", "camera", 62);
    // The button is in the picture that it takes, so it must not look switched off.
    button.disabledTint = kit::white;
    button.object().anchored(anchor::topLeft).at(45, -116).add<screenShotBtn>().btn = button;
}

void buildSideButton(gameManager& game, Object& hud) {
    Button& button = kit::iconButton(hud, "promotionBtn", kit::Tone::yellow, {228, 60}, "gift");
    // Both this button and the balloon start hidden, so building the scene shows no promotion yet.
    Object& face = button.object().docked(anchor::topRight).at(-14, -84).hidden();
    Object& gift = face.find("icon")->sized(38, 38);
    // The gift rocks for the first half second and then rests until 3, which makes a short shake
    // with a pause of 2.5 seconds in each loop.
    gift.add<Animator>().onShown().looping().rotate(
        gift, {{0, 0}, {0.1F, 12}, {0.25F, -12}, {0.4F, 8}, {0.5F, 0}, {3, 0}});
    game.shereEventBtn = button;
    game.shereEventTxt = face.getBelow<Text>();
    game.shereEventTxt->fontSize = 22;
}

/// It springs from where the side button is, and leaves the field and the panels in reach.
sherePopUp& buildBalloon(Object& canvas) {
    Object& card = kit::box(canvas, "balloon", "card", {500, 240}).object();
    // The card's top edge at -156 lies 12 below the side button, which starts at -84 and is 60
    // high. Moving the side button means moving this corner too.
    kit::popsIn(card.docked(anchor::topRight).at(-36, -156).hidden());
    kit::picture(card, "chikuwa", "chikuwa/wave/2").object().sized(170, 190).at(-168, 4);

    auto& balloon = card.add<sherePopUp>();
    balloon.balloonTxtRender = kit::label(card, "message", {300, 110}, 26);
    balloon.balloonTxtRender->object().at(62, 44);
    balloon.shareBtn = kit::iconButton(card, "accept", kit::Tone::green, {260, 72}, "coin");
    // The position is set on the button, and the Text found below it is the one the balloon writes
    // to.
    balloon.shareTxtRender = balloon.shareBtn->object().at(62, -56).getBelow<Text>();
    balloon.closeBtn = kit::closeButton(card);
    return balloon;
}

}  // namespace

void installSocial() {
    platform::Services& standIns = app().standIns();
    // WindowMessages is given the JavaBridge service, which is looked up right here, so that
    // service has to be available when this runs.
    standIns.provide<platform::MessagePlugin, WindowMessages>(
        app().service<platform::JavaBridge>());
    standIns.provide<platform::SharePlugin, WindowShareSheet>();
    standIns.provide<platform::AndroidAnalyticsSdk, LoggedAndroidAnalytics>();
    standIns.provide<platform::IosAnalyticsSdk, LoggedIosAnalytics>();
}

void buildSharing(Object& scene) {
    gameManager& game = *scene.getBelow<gameManager>();
    Object& hud = scene.getBelow<mainBtns>()->object();
    buildScreenshotButton(hud);
    buildSideButton(game, hud);

    Object& canvas = kit::canvas(scene, "promotion", kit::Layer::promotion);
    canvas.add<uiTauchDelegate>();
    game.sherePopUp = buildBalloon(canvas);
    game.hyoukaApp = canvas.add<hyoukaApp>();
    game.shareWrap = canvas;
}

}  // namespace poyorin
