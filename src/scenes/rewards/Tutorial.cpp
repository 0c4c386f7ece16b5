/*
 * Builds two templates in code, the tutorial window and the skip button, and registers each under
 * its own asset path. A builder is handed the root object, names and tags it, then fills it with
 * kit widgets. The window's builder also stores those widgets in the controller it puts on the
 * root, so the object tree and the controller's fields are wired in one pass.
 */
#include "engine/assets/Assets.h"
#include "scenes/kit/Kit.h"
#include "scenes/rewards/Rewards.h"
#include "ui/tutorial/tutorialControler.h"

namespace poyorin {
namespace {

constexpr int skipLine = 355;
constexpr int howToPlayLine = 358;
constexpr int startPlayingLine = 359;

void buildTutorial(Object& tutorial) {
    tutorial.name = "tutorial";
    makeCanvas(tutorial.tagged("tutorial"), int(kit::Layer::tutorial));
    auto& controller = tutorial.add<tutorialControler>();
    controller.sprites = {assets().sprite("chara/01/01_01_01")};
    controller.bgObj = kit::modal(tutorial, "pages");

    Object& window = kit::window(*controller.bgObj, {1020, 490}).at(0, -10);
    kit::line(kit::titlePlate(window, 340), howToPlayLine);
    controller.imgRdr = kit::pictureFrame(window, "picture", {480, 360});
    controller.imgRdr->object().at(-230, -12);
    controller.txtRdr = kit::label(window, "text", {430, 260}, 29);
    controller.txtRdr->object().at(256, 40);
    controller.txtRdr->alignment = anchor::left;
    // This label spans x from -440 to 440 and so lies across both the picture and the narrow text.
    // A page that showed all three at once would print one over the other.
    controller.txtRdr_big = kit::label(window, "wideText", {880, 260}, 34);
    controller.txtRdr_big->object().at(0, 40);

    controller.pageNumber = kit::label(window, "pageNumber", {120, 40}, 24);
    controller.pageNumber->color = kit::softCocoa;
    controller.pageNumber->alignment = anchor::left;
    controller.pageNumber->object().at(106, -150);
    controller.nextBtn = kit::button(window, "next", kit::Tone::green, {240, 80}, 32);
    Object& next = controller.nextBtn->object().at(346, -152);
    controller.nextTxt = next.getBelow<Text>();
    controller.lastPageLine = {startPlayingLine};
}

void buildSkipButton(Object& holder) {
    holder.name = "afterReadBtn";
    holder.tagged("afterReadBtn").stretched();
    Object& skip = kit::button(holder, "skip", kit::Tone::cream, {124, 60}, 22).object();
    // The caption is the Text that the kit's button already holds, so the line goes into that one
    // and no second label is made.
    kit::line(*skip.docked(anchor::bottomRight).at(-8, 40).getBelow<Text>(), skipLine);
}

}  // namespace

void addTutorialTemplates() {
    assets().addTemplate("other/tutorial/tutorialManager", buildTutorial);
    assets().addTemplate("other/tutorial/afterReadBtn", buildSkipButton);
}

}  // namespace poyorin
