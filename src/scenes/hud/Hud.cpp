/*
 * Builds the HUD with its coin counter, info button and folding menu, and the panel switcher on a
 * canvas of its own. buildHud makes the HUD and its CanvasGroup first, because the switcher's
 * backdrop looks both up in order to hide the HUD. The finished parts are then handed to the menu,
 * the gameManager and the fieldSean, which must already be below the scene. Hiding works through
 * alpha alone, so the HUD's objects stay active behind a large window.
 */
#include "scenes/hud/Hud.h"

#include "core/gameManager.h"
#include "field/fieldSean.h"
#include "scenes/panels/PanelKit.h"
#include "scenes/panels/PanelLines.h"
#include "ui/helpers/TouchReporters.h"
#include "ui/helpers/graphicCast_tapScaleUp.h"
#include "ui/hud/hasMoney.h"
#include "ui/menu/animateMenuPanels.h"
#include "ui/menu/mainBtns.h"

namespace poyorin {
namespace {

constexpr float margin = 14;
constexpr float barButtonSize = 88;

/// A large window would cut the HUD into pieces, which would show around its edges.
class HidesHud : public Component {
public:
    explicit HidesHud(CanvasGroup& hud) : hud_(hud) {}

private:
    void onEnable() override { hud_->alpha = 0; }
    void onDisable() override {
        // When a scene is taken down the HUD may go before the screen does, so the reference is
        // tested before use.
        if (hud_) hud_->alpha = 1;
    }

    Ref<CanvasGroup> hud_;
};

animateMenuPanels& buildSwitcher(Object& scene) {
    Object& canvas = kit::canvas(scene, "panels", kit::Layer::panels);
    canvas.add<uiTauchDelegate>();
    auto& switcher = canvas.add<animateMenuPanels>();
    // Hidden before HidesHud is attached, so that the HUD stays visible until the backdrop is
    // shown.
    switcher.blackBg = kit::modal(canvas, "backdrop").hidden().get<Fill>();
    hideHudBehind(switcher.blackBg->object(), *scene.find("hud"));
    return switcher;
}

hasMoney& buildCoinCounter(Object& hud) {
    Object& pill = kit::box(hud, "coins", "pill", {228, 62}).object();
    pill.docked(anchor::topRight).at(-margin, -margin);
    Object& coin = kit::picture(pill, "coin", "ui/icon/coin").object();
    coin.sized(42, 42).anchored(anchor::left).at(31, kit::lip);

    auto& counter = pill.add<hasMoney>();
    counter.moneyUI = kit::label(pill, "amount", {150, 44}, 30);
    counter.moneyUI->alignment = anchor::right;
    counter.moneyUI->wraps = false;
    // The label is 150 wide and centred at 17, so it starts at -58 from the pill's middle. The
    // coin ends at -114 + 31 + 21 = -62, just before it.
    counter.moneyUI->object().at(17, kit::lip);
    counter.anim = pill.add<Animator>();
    // Both tracks start and end at 1, so the counter is back at its normal size after a coin comes
    // in. The coin swells more than the number and settles a little later.
    counter.anim->onTrigger("money_txt")
        .scale(counter.moneyUI->object(), {{0, 1}, {0.08F, 1.1F}, {0.25F, 1}})
        .scale(coin, {{0, 1}, {0.08F, 1.25F}, {0.3F, 1}});
    return counter;
}

Button& barButton(Object& bar, std::string name, const std::string& icon, int line) {
    Image& face = kit::box(bar, std::move(name), "card", {barButtonSize, barButtonSize});
    kit::picture(face.object(), "icon", "ui/icon/" + icon).object().sized(48, 48).at(0, 14);
    Text& text = kit::label(face.object(), "label", {barButtonSize - 6, 32}, 18);
    text.wraps = false;
    text.object().at(0, -20);
    kit::line(text, line);
    return kit::makeButton(face);
}

/// The buttons fan out from behind the menu button.
void animateFolding(Animator& animator, Ref<Object> bar) {
    constexpr float gap = 6;
    const auto fold = [bar](float openness) {
        // Openness 0 gives a spacing of -88, which piles the buttons on one another at x = 14,
        // exactly over the menu button. Openness 1 gives a spacing of 6 and x = 14 + 94 = 108, so
        // the first button stands 6 to the right of the menu button, which ends at 102. The alpha
        // reaches 1 at half openness.
        const float pitch = (barButtonSize + gap) * openness;
        bar->get<RowLayout>()->spacing.x = pitch - barButtonSize;
        bar->localPosition.x = margin + pitch;
        bar->get<CanvasGroup>()->alpha = openness * 2;
    };
    // The bar is switched on before it unfolds and switched off only after it has folded up;
    // otherwise one of the two movements would not be seen.
    animator.onBool("on_menu", true).track(fold, {{0, 0}, {0.22F, 1, Ease::out}}).atStart([bar] {
        bar->setActive(true);
    });
    animator.onBool("on_menu", false).track(fold, {{0, 1}, {0.16F, 0, Ease::in}}).atEnd([bar] {
        bar->setActive(false);
    });
}

Button& infoButton(Object& hud) {
    Button& info = kit::roundButton(hud, "infoBtn", "roundCream", "info", 62);
    // The button is placed by its centre, so half its width of 62 is added to the margin.
    info.object().anchored(anchor::topLeft).at(margin + 31, -margin - 31);
    auto& enlarged = info.object().add<graphicCast_tapScaleUp>();
    enlarged.targetBtn = info;
    enlarged.scale = {1.4F, 1.2F};
    return info;
}

mainBtns& buildMenu(Object& hud) {
    auto& menu = hud.add<mainBtns>();
    // Hidden from the start, which matches the folded state that the "on_menu" clips begin from
    // and return to.
    Object& bar = hud.addChild("bar").docked(anchor::bottomLeft).at(margin, margin).hidden();
    bar.add<RowLayout>(0.0F);
    bar.add<CanvasGroup>();
    menu.storeBtn = barButton(bar, "storeBtn", "store", panelLine::store);
    menu.charaPanelBtn = barButton(bar, "charaBtn", "friends", panelLine::friends);
    menu.storyPanelBtn = barButton(bar, "storyBtn", "stories", panelLine::stories);
    menu.flyerPanelBtn = barButton(bar, "flyerBtn", "flyer", panelLine::flyers);
    menu.levelPanelBtn = barButton(bar, "levelBtn", "goals", panelLine::goals);

    // Added after the bar, so that the folded buttons lie behind it.
    menu.menuBtn = kit::roundButton(hud, "menu", "roundBlue", "menu", barButtonSize);
    menu.menuBtn->object().docked(anchor::bottomLeft).at(margin, margin);
    menu.infoPanelBtn = infoButton(hud);
    menu.anim = hud.add<Animator>();
    animateFolding(*menu.anim, bar);
    menu.newIcon = [](Object& badge) {
        kit::newBadge(badge);
        // Higher than on a cell, to leave the button's icon free.
        badge.at(-28, 4);
    };
    return menu;
}

}  // namespace

void hideHudBehind(Object& screen, Object& hud) {
    // The effect follows the screen's own state: enabling it sets the HUD's alpha to 0 and
    // disabling it brings back 1. The HUD must have its CanvasGroup by now.
    screen.add<HidesHud>(*hud.get<CanvasGroup>());
}

void buildHud(Object& scene) {
    Object& hud = kit::canvas(scene, "hud", kit::Layer::hud);
    hud.add<uiTauchDelegate>();
    // Needed before buildSwitcher runs, since hideHudBehind takes a reference to this group.
    hud.add<CanvasGroup>();
    mainBtns& menu = buildMenu(hud);
    menu.animateMenuPanels = buildSwitcher(scene);

    gameManager& game = *scene.getBelow<gameManager>();
    game.moneyUI = buildCoinCounter(hud);
    game.flyerBtn = menu.flyerPanelBtn->object();
    game.animateMenuPanels = menu.animateMenuPanels;
    // The field uses the plain badge, while the menu wraps the same function to move the badge
    // higher.
    scene.getBelow<fieldSean>()->newIconPanel = kit::newBadge;
}

}  // namespace poyorin
