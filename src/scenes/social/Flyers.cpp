/*
 * Builds the flyer panel with its two offers, a free one for a video and one for a ticket, and the
 * overlay that shows the flyer pictures. The sprites and timings come from the scenes/flyers data,
 * while the layout is fixed here. buildFlyers creates the panel and its window first, lets each
 * offer fill in its own fields, and then links the panel to the overlay and to the call button.
 * The call button is built here too, because the panel keeps a handle to it.
 */
#include "engine/assets/Json.h"
#include "scenes/panels/PanelKit.h"
#include "scenes/panels/PanelLines.h"
#include "scenes/social/CallButton.h"
#include "scenes/social/Social.h"
#include "scenes/social/SocialLines.h"
#include "ui/flyers/flyerAnime.h"
#include "ui/flyers/flyerPanel.h"
#include "ui/helpers/nowLoadingAnime.h"

namespace poyorin {
namespace {

struct FlyerLook {
    float btnAnimateTime = 0;
    std::vector<std::string> freeSprites;
    std::vector<std::string> buySprites;
    float animeSpeed = 0;
    int loopCount = 0;
};

// A field added to the struct has to be listed here as well, or it keeps its default whatever the
// data says.
READ_JSON_FIELDS(FlyerLook, btnAnimateTime, freeSprites, buySprites, animeSpeed, loopCount)

constexpr Vec2 buttonSize{340, 80};
// Button and covers share this place and buttonSize, so a cover hides its button exactly.
constexpr Vec2 buttonPlace{0, -186};

flyerAnime& buildOverlay(Object& scene, const FlyerLook& look) {
    Object& canvas = kit::canvas(scene, "flyerOverlay", kit::Layer::popUps);
    auto& overlay = canvas.add<flyerAnime>();
    overlay.freeSprites = look.freeSprites;
    overlay.buySprites = look.buySprites;
    overlay.animeSpeed = look.animeSpeed;
    overlay.loopCount = look.loopCount;
    overlay.blackBg = kit::modal(canvas, "backdrop").hidden();

    // Both pictures start hidden in the same spot with the same pop-in, one for each kind of
    // flyer.
    const auto picture = [&](std::string name) -> Image& {
        Image& image = kit::pictureFrame(canvas, std::move(name), {624, 480});
        kit::popsIn(image.object().hidden());
        return image;
    };
    overlay.freeRender = picture("free");
    overlay.buyRender = picture("ticket");
    return overlay;
}

// Makes the part that both offers have in common. Cards are 420 wide and the callers put them at x
// -222 and 222, so a gap of 24 stays between them and the outer edges at 432 fit the window's half
// width of 470.
Object& offerCard(Object& window, std::string name, const std::string& sprite, int title,
                  int hint) {
    Object& card = kit::box(window, std::move(name), "cardWhite", {420, 500}).object();
    kit::line(kit::label(card, "title", {380, 52}, 32), title).object().at(0, 208);
    kit::picture(card, "picture", sprite).object().sized(299, 230).at(0, 62);
    kit::line(kit::label(card, "hint", {380, 80}, 22), hint).object().at(0, -98);
    return card;
}

/// Lies over a card's button while that has to wait.
Object& buttonCover(Object& card, std::string name) {
    return kit::box(card, std::move(name), "buttonGrey", buttonSize)
        .object()
        .at(buttonPlace)
        .hidden();
}

// The spinner is a child of the cover, so showing or hiding the cover takes the spinner along.
Object& loadingCover(Object& card) {
    Object& cover = buttonCover(card, "loading");
    Object& spinner = kit::picture(cover, "spinner", "ui/spinner").object();
    spinner.sized(48, 48).at(0, kit::lip).add<nowLoadingAnime>();
    return cover;
}

void buildFreeOffer(flyerPanel& panel, Object& window) {
    Object& card = offerCard(window, "freeOffer", "flyer/free_1", socialLine::freeFlyer,
                             socialLine::freeFlyerHint)
                       .at(-222, -10);
    panel.freeBtn = kit::iconButton(card, "free", kit::Tone::green, buttonSize, "video");
    kit::line(*panel.freeBtn->object().at(buttonPlace).getBelow<Text>(), socialLine::watchVideo);
    panel.freeBtnNowLoading = loadingCover(card);

    // The cool-down has its own cover beside the loading one, so the panel can switch either
    // without touching the other.
    Object& wait = buttonCover(card, "coolDown");
    // Icon, label and time share one row: they cover x from -148 to -104, -95 to 35 and 43 to 153,
    // inside the cover's half width of 170.
    kit::picture(wait, "icon", "ui/icon/clock").object().sized(44, 44).at(-126, kit::lip);
    kit::line(kit::label(wait, "label", {130, 44}, 24), socialLine::nextIn)
        .object()
        .at(-30, kit::lip);
    panel.timeTxt = kit::label(wait, "time", {110, 48}, 32);
    // Aligned to the left, the time keeps its starting point when its digits change width.
    panel.timeTxt->alignment = anchor::left;
    panel.timeTxt->object().at(98, kit::lip);
    panel.countDownGameObj = wait;
}

void buildTicketOffer(flyerPanel& panel, Object& window) {
    Object& card = offerCard(window, "ticketOffer", "flyer/buy_1", socialLine::ticketFlyer,
                             socialLine::ticketFlyerHint)
                       .at(222, -10);
    panel.buyBtn = kit::iconButton(card, "ticket", kit::Tone::yellow, buttonSize, "ticket");
    // The panel keeps this caption because no line is set here, unlike on the free button.
    panel.buyBtnTxt = panel.buyBtn->object().at(buttonPlace).getBelow<Text>();
    panel.noTicketsLine = {socialLine::noTicketsLeft};
    panel.buyBtnNowLoading = loadingCover(card);
}

}  // namespace

void buildFlyers(Object& scene) {
    const auto look = assets().requiredData<FlyerLook>("scenes/flyers");
    auto& panel = kit::panelHolder(scene, "flyers").add<flyerPanel>();
    Object& window = kit::panelFrame(panel, panelName::flyer, panelLine::flyers, {940, 600});
    // wrap is dereferenced here, so this has to stay after the kit::panelFrame call that is given
    // the panel.
    panel.inner = panel.wrap->add<flyerPanelInner>();
    buildFreeOffer(panel, window);
    buildTicketOffer(panel, window);

    panel.flyerAnime = buildOverlay(scene, *look);
    // The handle has to be set before the next line, which writes the animation time through it.
    panel.clickAddCharaBtn = buildCallButton(scene);
    panel.clickAddCharaBtn->btnAnimateTime = look->btnAnimateTime;
}

}  // namespace poyorin
