/*
 * Makes the two floating money labels and the bobbing mark over a new character. Both labels come
 * from `addMoneyLabel` and differ in their holder and in how far they drift: one hangs in a corner
 * of the screen, the other on a canvas in the world. They stay invisible until the trigger
 * "how_getMoney" is fired, while the mark moves as soon as it is shown.
 */
#include "scenes/managers/Labels.h"

#include "engine/assets/Json.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/input/TapArea.h"
#include "field/labels/field_NewCharaIcon.h"
#include "field/labels/field_howGetMoney.h"
#include "scenes/kit/Kit.h"

namespace poyorin {
namespace {

struct MarkLayout {
    std::string sprite;
    Vec2 offset;
};

void from_json(const Json& layout, MarkLayout& mark) {
    layout.at("newCharaIcon").at("sprite").get_to(mark.sprite);
    layout.at("newCharaIcon").at("offset").get_to(mark.offset);
}

/// A number that pops up, drifts from one height to another and fades.
field_howGetMoney& addMoneyLabel(Object& holder, float fromY, float toY) {
    auto& label = holder.add<field_howGetMoney>();
    label.getMoneyUI = kit::outlined(kit::label(holder, "amount", {260, 56}, 36));
    // Comes after `outlined`, which sets the colour to white.
    label.getMoneyUI->color = kit::honey;
    label.getMoneyUI->wraps = false;

    Object& amount = label.getMoneyUI->object();
    // Invisible before the first trigger, and the fade below ends at 0 again.
    amount.add<CanvasGroup>().alpha = 0;
    label.anim = holder.add<Animator>();
    // The number pops to full size by 0.25, climbs until 1.4 and begins to fade at 1.1. The tracks
    // move the child and not the holder, so other code can place the holder freely.
    label.anim->onTrigger("how_getMoney")
        .scale(amount, {{0, 0.5F}, {0.25F, 1, Ease::back}})
        .moveY(amount, {{0, fromY}, {1.4F, toY, Ease::out}})
        .fade(amount, {{0, 1}, {1.1F, 1}, {1.4F, 0}});
    return label;
}

}  // namespace

field_howGetMoney& buildCounterMoneyLabel(Object& scene) {
    // Above the panels, because purchases show here too.
    Object& canvas = kit::canvas(scene, "counterMoney", kit::Layer::popUps);
    auto& label =
        addMoneyLabel(canvas.addChild("holder").anchored(anchor::topRight).at(-256, -44), -26, 0);
    label.getMoneyUI->alignment = anchor::right;
    // With the pivot and the alignment both on the right, the last digit stays in place and longer
    // amounts grow to the left.
    label.getMoneyUI->object().frame.pivot = anchor::right;
    return label;
}

field_howGetMoney& buildFieldMoneyLabel(Object& parent) {
    Object& holder = parent.addChild("fieldMoney");
    holder.add<Canvas>(int(kit::Layer::fieldLabels)).isInWorld = true;
    return addMoneyLabel(holder, 0, 56);
}

void buildNewCharaIcon(Object& mark) {
    const auto layout = assets().requiredData<MarkLayout>("scenes/fieldLayout");
    mark.name = "newMark";
    mark.tagged("new").at(layout->offset).add<field_NewCharaIcon>();

    Object& picture = mark.addChild("picture");
    const Rect bounds =
        picture.add<SpriteRenderer>(assets().sprite(layout->sprite), "over").localBounds();
    // The tap area takes the sprite's bounds but sits on the mark itself, so it keeps still while
    // the picture bobs.
    mark.add<TapArea>(bounds.size(), bounds.center());
    // Starts and ends at height 0, so the loop has no jump.
    mark.add<Animator>().onShown().moveY(picture, {{0, 0}, {0.45F, 0.14F}, {0.9F, 0}}).looping();
}

}  // namespace poyorin
