/*
 * Builds the round call button in the HUD's corner, together with its progress bar, the preview
 * bubble of a guest and the floating note about rare friends. buildCallButton makes the
 * clickAddChara component first and passes it to the helpers, which create the widgets and store
 * them in its fields or return them for it. The HUD with its mainBtns has to be in the scene
 * beforehand, as the button becomes a child of the menu.
 */
#include "scenes/social/CallButton.h"

#include "engine/assets/Assets.h"
#include "scenes/panels/PanelKit.h"
#include "scenes/social/SocialLines.h"
#include "ui/call/miniObj_clickAddChara.h"
#include "ui/menu/mainBtns.h"

namespace poyorin {
namespace {

constexpr float diameter = 132;

void buildBell(clickAddChara& call) {
    Image& face = kit::box(call.object(), "callBtn", "roundCoral", {diameter, diameter});
    call.addCharaBtn = kit::makeButton(face);
    call.addCharaBtnRender = kit::picture(face.object(), "bell", "ui/icon/bell");
    call.addCharaBtnRender->object().sized(66, 66).at(0, 17);
    call.freeAutoClcikSprite = assets().sprites("flyer/bell_free");
    call.buyAutoClcikSprite = assets().sprites("flyer/bell_buy");

    // Both captions get the same size and place on the button's face, so they are meant to take
    // turns: the label starts visible and the time starts hidden.
    const auto caption = [&](std::string name) -> Text& {
        Text& text = kit::outlined(kit::label(face.object(), std::move(name), {104, 40}, 22));
        text.object().at(0, -30);
        return text;
    };
    call.callTxt = kit::line(caption("label"), socialLine::call);
    call.timeTxt = caption("time");
    call.timeTxt->object().hidden();
}

void buildBar(clickAddChara& call) {
    constexpr Vec2 inside{106, 14};
    // The track is 12 larger than the inside each way, 118 by 26, which leaves a rim of 6. The
    // offsets of 6 and -6 below repeat that rim and have to change with it.
    Object& track = kit::picture(call.object(), "progress", "ui/barTrack").object();
    call.progressBarParent = track.sized(inside + Vec2{12, 12}).at(0, 82);

    // The mask cuts the fill off square, so a cap that stays rounds its left end.
    kit::picture(track, "cap", "ui/barFill")
        .object()
        .docked(anchor::left)
        .at(6, 0)
        .sized(2 * inside.y, inside.y);
    // The opening is 106 - 14 = 92 wide and covers x from 20 to 112 of the track. The cap covers 6
    // to 34, so its round end shows on the left and the rest runs on under the opening.
    Object& opening = track.addChild("opening").docked(anchor::right).at(-6, 0);
    opening.sized(inside.x - inside.y, inside.y).add<Mask>();
    // The fill keeps the full width of 106 and is docked to the right, so 14 of it hang out of the
    // opening on the left, where the mask hides them and the cap stands in.
    call.progressBarRectTransform =
        kit::picture(opening, "fill", "ui/barFill").object().docked(anchor::right).sized(inside);
}

miniObj_clickAddChara& buildPreview(Object& parent) {
    Object& bubble = kit::picture(parent, "preview", "ui/roundCream").object();
    // The alpha of 0 keeps the bubble out of sight until the first "showAnime"; the object itself
    // stays active.
    bubble.sized(88, 88).at(26, 142).add<CanvasGroup>().alpha = 0;
    auto& preview = bubble.add<miniObj_clickAddChara>();
    preview.render = kit::picture(bubble, "guest", "chara/01/01_01_01");
    Object& guest = preview.render->object();
    guest.sized(guest.frame.size * 0.7F).at(0, 8);

    Object& marker = bubble.addChild("");
    kit::newBadge(marker);
    preview.newObj = marker.at(-44, 4).hidden();

    preview.anim = bubble.add<Animator>();
    // The bubble grows from half to full size in 0.25 seconds, stays opaque until 2 and is gone at
    // 2.3. Only then is finishAnime called, so a change to the last fade key also moves that call.
    preview.anim->onTrigger("showAnime")
        .scale(bubble, {{0, 0.5F}, {0.25F, 1, Ease::back}})
        .fade(bubble, {{0, 1}, {2, 1}, {2.3F, 0}})
        .atEnd([self = Ref<miniObj_clickAddChara>(preview)] { self->finishAnime(); });
    return preview;
}

Text& buildFlyerNote(Object& parent) {
    Text& note = kit::outlined(kit::label(parent, "rare", {340, 44}, 22));
    note.alignment = anchor::right;
    note.object().at(-238, 82).hidden();
    // The loop begins and ends at 82, the height set above, so it neither jumps at the start nor
    // at each repeat.
    note.object().add<Animator>().onShown().looping().moveY(note.object(),
                                                            {{0, 82}, {0.4F, 88}, {0.8F, 82}});
    return kit::line(note, socialLine::rareFriends);
}

}  // namespace

clickAddChara& buildCallButton(Object& scene) {
    auto& menu = *scene.getBelow<mainBtns>();
    Object& corner = menu.object().addChild("call").docked(anchor::bottomRight).at(-10, 10);
    auto& call = corner.sized(diameter, diameter).add<clickAddChara>();
    buildBell(call);
    buildBar(call);
    call.miniObj = buildPreview(corner);
    call.reaCharaUpTxt = buildFlyerNote(corner);
    // The menu's flyerPanelBtn is read at this point, so the menu has to be wired before the call
    // button is built.
    call.flyerBtn = menu.flyerPanelBtn;
    return call;
}

}  // namespace poyorin
