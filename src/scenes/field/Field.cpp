/*
 * Assembles the field from two data files, one with the settings of the character controller and
 * one with the layout. The controller comes first, then the queue, the coin box, the toy spots and
 * the tables, since each later part takes references to earlier ones. The controller and the game
 * manager both receive the finished tables, and the wallpaper goes to the goods manager as the
 * surface for the room. Characters are not placed here: the controller gets a template and a pool
 * for them.
 */
#include "scenes/field/Field.h"

#include "core/gameManager.h"
#include "engine/Random.h"
#include "engine/assets/Json.h"
#include "engine/graphics/Animator.h"
#include "field/characters/waitingPos.h"
#include "field/fieldSean.h"
#include "field/tables/field_setFood.h"
#include "field/toys/field_itemManager.h"
#include "field/toys/field_itemManagerFor2.h"
#include "scenes/field/Pieces.h"
#include "scenes/managers/Labels.h"

namespace poyorin {

READ_JSON_FIELDS(FieldSettings, eatTime, playTime, maxCharaCount, charaSpownMaxClickCount,
                 maxAutoCharaCount_field, autoCharaStartSpownTime, autoCharaSpownTime,
                 maxAutoCharaCount_default, loadAutoCharaStartSpownTime, loadAutoCharaSpownTime)

namespace {

/// Returns the wallpaper, which lies over the room.
SpriteRenderer& buildScenery(Object& parent, const layout::Field& plan) {
    Object& scenery = parent.addChild("scenery");
    for (const layout::Scenery& each : plan.scenery) {
        // Standing pieces share a layer with the characters so that either can cover the other.
        auto& render =
            pieces::picture(scenery, "piece", each.sprite, each.stands ? "under" : "ground");
        render.flipX = each.flip;
        render.object().at(each.position);
        if (each.stands) standAt(render.object(), each.position);
    }
    for (const Rect& area : plan.walls) pieces::wall(scenery, area, pieces::obstacles);

    Object& room = pieces::picture(scenery, "room", plan.room.sprite, "ground", 1).object();
    // Starts without a sprite. Within "ground", flat scenery has order 0, the room 1 and the
    // wallpaper 2.
    auto& wallpaper =
        room.at(plan.room.position).addChild("wallpaper").add<SpriteRenderer>(nullptr, "ground");
    wallpaper.sortingOrder = 2;
    return wallpaper;
}

// Works in two passes, because a place may refer to one that comes later in the plan: if place 0
// names place 1 as the one behind it, place 1 must already exist. An index beyond the queue fails
// in at().
std::vector<Ref<waitingPos>> buildQueue(Object& line, const std::vector<layout::QueuePlace>& plan) {
    std::vector<Ref<waitingPos>> queue;
    queue.reserve(plan.size());
    for (const auto& place : plan) {
        queue.emplace_back(pieces::slot<waitingPos>(line, "place", place.position));
    }
    for (std::size_t i = 0; i < plan.size(); ++i) {
        if (const auto& behind = plan[i].beforeObj) queue[i]->beforeObj = queue.at(*behind);
        if (const auto& point = plan[i].finalPos) {
            // The end point becomes a child object of its place, though its position is given in
            // the world.
            queue[i]->finalPos = pieces::childAt(queue[i]->object(), "finalPos", *point);
        }
    }
    return queue;
}

/// Each at its own pace, so that a queue never moves as one.
void breathes(Object& object) {
    // Drawn once, when the object is built, so a character keeps its pace however often it is
    // shown. The curve ends on the value it began with, so the loop has no jump.
    const float period = rng().range(1.6F, 2.6F);
    object.add<Animator>()
        .onShown()
        .squash(object, {{0, 1.02F}, {period / 2, 0.975F}, {period, 1.02F}})
        .looping();
}

// The spring acts on the body and the breathing on the whole object; on one object, the two would
// compete for its size.
void buildCharacter(Object& object) {
    object.name = "chara";
    auto& guest = object.tagged("chara").add<chara>();
    guest.render = object.addChild("body").add<SpriteRenderer>(nullptr, "under");
    pieces::springsUp(guest.render->object());
    breathes(object);
    guest.col = object.add<BoxCollider>(Vec2{1.1F, 0.5F});
    guest.col->layers = pieces::walkers;
    // Characters bump into one another and into obstacles, but coins are not in the mask.
    guest.col->meets = pieces::walkers | pieces::obstacles;
    guest.rigid = object.add<RigidBody>();
}

void addPanelPictures(fieldSean& field) {
    const auto frame = [](const char* name) {
        return assets().sprite(fmt::format("chara/01/01_{}", name));
    };
    field.defaultCharaIdle = frame("01_01");
    field.defaultCharaWalk = {frame("02_01"), frame("02_02")};
    field.defaultCharaEat = {frame("03_01"), frame("03_02")};
    // A picture's place in this list is its index in levelPanelSprite, so inserting one in the
    // middle shifts all that follow.
    for (const char* goal :
         {"food/food_01_1", "level/goal/reaChara", "item/allItem_01", "level/goal/table",
          "level/goal/story", "level/goal/field", "level/goal/room", "level/goal/flyer"}) {
        field.levelPanelSprite.push_back(assets().sprite(goal));
    }
    field.numSprite = assets().sprites("ui/digit");
}

fieldSean& buildController(Object& parent) {
    Object& object = parent.addChild("characters");
    auto& field = object.add<fieldSean>();
    // Copies the loaded values into the settings part of the controller and leaves its other
    // members alone. It must come before the pool is sized from maxCharaCount.
    static_cast<FieldSettings&>(field) = *assets().requiredData<FieldSettings>("scenes/field");
    field.chara = buildCharacter;
    field.newCharaIcon = buildNewCharaIcon;
    field.charaPool = object.add<Pool>();
    field.charaPool->prepareCount = field.maxCharaCount;
    addPanelPictures(field);
    return field;
}

}  // namespace

// The scene must already hold a game manager, as it is looked up here and written to.
void buildField(Object& scene) {
    const auto plan = assets().requiredData<layout::Field>("scenes/fieldLayout");
    Object& root = scene.addChild("field");
    fieldSean& field = buildController(root);
    field.waitingPosPerent = root.addChild("queue");
    const auto queue = buildQueue(*field.waitingPosPerent, plan->waitingPos);

    field_coinBox& box = pieces::coinBox(root, plan->coinBox);
    field.fieldItemPosManager = pieces::toySpots(root, *plan, box);
    // Seats point into the queue, at the toy spots and at the coin box, so all three have to exist
    // by now.
    field.setFoodManager = pieces::tables(root, *plan, queue, *field.fieldItemPosManager, box);
    scene.getBelow<gameManager>()->foodManager = field.setFoodManager;

    auto& goods = root.addChild("goods").add<field_itemManagerFor2>();
    goods.foodManager = field.setFoodManager;
    goods.room = buildScenery(root, *plan);
}

}  // namespace poyorin
