/*
 * Builds the figures of the field from one layout asset. The present and the walker are registered
 * as template functions that fetch the layout for themselves, while the mascot and the omochi are
 * built straight into the scene. buildFigures then ties the figures to one another and to the
 * game, so a gameManager and a field_setFood must already be below the scene.
 */
#include "scenes/figures/Figures.h"

#include "ads/walker/cm_chara.h"
#include "ads/walker/cm_charaController.h"
#include "core/gameManager.h"
#include "engine/assets/Json.h"
#include "engine/graphics/Animator.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/input/TapArea.h"
#include "field/figures/field_chikuwa.h"
#include "field/figures/field_omochi.h"
#include "field/figures/field_present.h"
#include "field/ground.h"
#include "field/tables/field_setFood.h"

namespace poyorin {

READ_JSON_FIELDS(chikuwaAnimeSetting, name, speed, intervalCount, interval, useAnime, endTime)
READ_JSON_FIELDS(omochiAnimeSetting, name, speed, intervalCount, interval, useAnime, pos,
                 sortingLayer)

namespace {

struct MascotLayout {
    Vec2 position;
    std::string idleSprite;
    std::vector<chikuwaAnimeSetting> slow;
    std::vector<chikuwaAnimeSetting> other;
};
READ_JSON_FIELDS(MascotLayout, position, idleSprite, slow, other)

struct OmochiLayout {
    std::vector<omochiAnimeSetting> animSetting;
    omochiAnimeSetting sleepSetting;
    omochiAnimeSetting isShowChikuwaAfterSetting;
};
READ_JSON_FIELDS(OmochiLayout, animSetting, sleepSetting, isShowChikuwaAfterSetting)

struct PresentLayout {
    std::vector<Vec2> presentPos;
    std::string sprite;
    std::string effectSprite;
};
READ_JSON_FIELDS(PresentLayout, presentPos, sprite, effectSprite)

struct WalkerLayout {
    /// The middle of the picture and of the icon on its sign, from the feet.
    Vec2 pictureOffset;
    Vec2 iconOffset;
    float iconSize = 0;
    Route bunneyMoveRoot;
};
READ_JSON_FIELDS(WalkerLayout, pictureOffset, iconOffset, iconSize, bunneyMoveRoot)

struct FiguresLayout {
    MascotLayout chikuwa;
    OmochiLayout omochi;
    PresentLayout present;
    WalkerLayout bunney;
};
READ_JSON_FIELDS(FiguresLayout, chikuwa, omochi, present, bunney)

std::shared_ptr<const FiguresLayout> layout() {
    return assets().requiredData<FiguresLayout>("scenes/fieldLayout");
}

// The picture sits 0.7 above the giver's origin. It starts hidden because the callers give it an
// onShown() animation, which is to begin when something shows it.
Object& addSparkle(Object& giver, const std::string& name, const std::string& sprite) {
    Object& sparkle = giver.addChild(name).at(0, 0.7F).hidden();
    sparkle.add<SpriteRenderer>(assets().sprite(sprite), "over");
    return sparkle;
}

Object& addGiftEffect(Object& giver) {
    Object& effect = addSparkle(giver, "effect", layout()->present.effectSprite);
    // The picture grows from 0.3 to 1.4 of its size over 0.9. The fade runs from 0.5 to 0.9, so
    // growth and fade end together and the effect finishes transparent.
    effect.add<Animator>()
        .onShown()
        .scale(effect, {{0, 0.3F}, {0.9F, 1.4F, Ease::out}})
        .fade(effect, {{0.5F, 1}, {0.9F, 0}});
    return effect;
}

field_omochi& buildOmochi(Object& parent, const OmochiLayout& looks, const gameManager& game) {
    Object& object = parent.addChild("omochi");
    auto& omochi = object.add<field_omochi>();
    omochi.render = object.add<SpriteRenderer>();
    omochi.animSetting = looks.animSetting;
    omochi.sleepSetting = looks.sleepSetting;
    omochi.isShowChikuwaAfterSetting = looks.isShowChikuwaAfterSetting;
    omochi.effect = addGiftEffect(object);
    // Both are read from the game manager at this point, so it must have them before buildFigures
    // runs.
    omochi.fieldGetMoneyWrap = game.fieldGetMoneyWrap;
    omochi.fieldGetMoney = game.fieldGetMoney;

    // The tap area belongs to the twinkle and not to the omochi's own object, and tapTarget points
    // at the twinkle, which starts hidden.
    Object& twinkle = addSparkle(object, "twinkle", "field/payout");
    twinkle.add<TapArea>(Vec2{1.8F, 1.5F});
    // The first and last keys are both 0.85, so the loop repeats every 1.2 without a jump.
    twinkle.add<Animator>()
        .onShown()
        .scale(twinkle, {{0, 0.85F}, {0.6F, 1.1F}, {1.2F, 0.85F}})
        .looping();
    omochi.tapTarget = twinkle;
    return omochi;
}

field_chikuwa& buildMascot(Object& parent, const MascotLayout& looks) {
    Object& object = parent.addChild("chikuwa").at(looks.position);
    auto& mascot = object.add<field_chikuwa>();
    mascot.idleSprite = assets().sprite(looks.idleSprite);
    // The idle sprite is also the first picture, so the mascot has something to show before any of
    // its animations run.
    mascot.render = object.add<SpriteRenderer>(mascot.idleSprite, "under");
    mascot.slow = looks.slow;
    mascot.other = looks.other;

    mascot.anim = object.add<Animator>();
    // While the flag is true the mascot breathes: 1 to 1.03 and back to 1 over 1.8, ending where
    // it began so that the loop is smooth. When the flag turns false, a single short squash from
    // 1.08 settles it at 1.
    mascot.anim->onBool("popChikuwa", true)
        .squash(object, {{0, 1}, {0.9F, 1.03F}, {1.8F, 1}})
        .looping();
    mascot.anim->onBool("popChikuwa", false).squash(object, {{0, 1.08F}, {0.25F, 1, Ease::back}});
    // Set after both clips are registered, so that the mascot starts out breathing.
    mascot.anim->setBool("popChikuwa", true);
    return mascot;
}

void buildPresent(Object& object) {
    object.name = "present";
    // The picture has a child of its own so that the rocking turns only the box. The tap area and
    // the gift effect are attached to the root and stay upright.
    Object& box = object.tagged("present").addChild("box");
    box.add<SpriteRenderer>(assets().sprite(layout()->present.sprite), "under");
    // The box rocks until 0.55. The extra key at 2 repeats the angle 0 and so adds a rest of 1.45
    // before the next round.
    box.add<Animator>()
        .onShown()
        .rotate(box, {{0, 0}, {0.1F, 7}, {0.25F, -7}, {0.4F, 5}, {0.55F, 0}, {2, 0}})
        .looping();

    auto& present = object.add<field_present>();
    present.present = box;
    // The last argument ranks areas that overlap. A toy spot's ring has 5 against the 1 here, so
    // placing a toy wins over opening a present under the same finger.
    present.col = object.add<TapArea>(Vec2{1.5F, 1.5F}, Vec2{0, 0.6F}, 1);
    present.effect = addGiftEffect(object);
}

void buildWalker(Object& object) {
    object.name = "bunney";
    // This is a copy because the pointer from layout() lasts only to the end of the statement, and
    // a reference into it could outlive the data.
    const WalkerLayout looks = layout()->bunney;
    // The pictures, the tap area and the effect go under this hidden body, while the controller
    // goes on the root. The walker can thus be put away without hiding the object that controls
    // it.
    Object& body = object.tagged("bunney").addChild("body").hidden();
    auto& walker = body.add<cm_chara>();
    walker.render = body.addChild("picture").at(looks.pictureOffset).add<SpriteRenderer>();
    walker.iconRender = body.addChild("icon").at(looks.iconOffset).add<SpriteRenderer>();
    // The picture and the icon are given no layer here, so a tiny step in depth keeps them from
    // lying at exactly the same distance.
    walker.iconRender->object().localZ = -0.001F;
    walker.iconSize = looks.iconSize;

    auto& controller = object.add<cm_charaController>();
    controller.chara = walker;
    // The area is centred on the picture and not on the origin, which is at the walker's feet.
    controller.col = body.add<TapArea>(Vec2{1.7F, 3.2F}, looks.pictureOffset, 1);
    controller.effect = addGiftEffect(body);
}

}  // namespace

// Must run before either path is asked for.
void installFigures() {
    assets().addTemplate("other/present", buildPresent);
    assets().addTemplate("other/bunney", buildWalker);
}

void buildFigures(Object& scene) {
    // Holding the pointer keeps the layout alive while the builders use references into it.
    const auto places = layout();
    gameManager& game = *scene.getBelow<gameManager>();
    Object& figures = scene.addChild("figures");

    field_chikuwa& mascot = buildMascot(figures, places->chikuwa);
    mascot.omochi = buildOmochi(figures, places->omochi, game);
    scene.getBelow<field_setFood>()->chikuwa = mascot;

    game.presentPos = places->present.presentPos;
    // The waypoints are appended in the order of the layout, so that order is the order of the
    // route. They share one name, so they are told apart by their place in the list and not by
    // find().
    for (const Vec2 point : places->bunney.bunneyMoveRoot) {
        game.bunneyMoveRoot.emplace_back(figures.addChild("waypoint").at(point));
    }
}

}  // namespace poyorin
