/*
 * Builds the dining tables under one manager, each with a top, a plate of food and its seats. The
 * seats are linked to what a guest passes on the way: a place in the queue before the meal, the
 * toy manager after it, and the coin box. Queue, toys and box must therefore be built beforehand
 * and are only referred to here.
 */
#include "engine/graphics/Animator.h"
#include "engine/input/TapArea.h"
#include "field/characters/waitingPos.h"
#include "field/coins/field_coinBox.h"
#include "field/tables/field_eat.h"
#include "field/tables/field_food.h"
#include "field/tables/field_setFood.h"
#include "field/tables/field_table.h"
#include "field/toys/field_itemManager.h"
#include "scenes/field/Pieces.h"

namespace poyorin::pieces {
namespace {

field_food& plate(Object& table, const layout::TableLook& look) {
    Object& object = table.addChild("plate").at(look.plateOffset);
    // Keeps the dish from lying at the same depth as the table top, with which it shares a layer.
    object.localZ = -0.001F;
    // The whole table and its mark take the tap.
    object.add<TapArea>(Vec2{2.4F, 2.5F}, Vec2{0, 0.4F});

    auto& food = object.add<field_food>();
    Object& dish = object.addChild("dish");
    food.render = dish.add<SpriteRenderer>(nullptr, "under");
    food.countion = picture(object, "countion", look.countionSprite, "front").object();
    // The mark hangs on the plate, but its offset counts from the table, so the plate's own offset
    // is taken off: a mark at (0, 1.5) over a plate at (0, 0.5) gets (0, 1). It is placed first,
    // as the bobbing starts from where it finds it.
    bobs(food.countion->at(look.countionOffset - look.plateOffset), 0.15F, 0.9F);

    food.anim = object.add<Animator>();
    // Both clips squash the dish alone, so the mark and the tap area hold still, and both end at
    // 1, so either can follow the other.
    food.anim->onBool("startMove", false)
        .squash(dish, {{0, 1.35F}, {0.12F, 0.85F}, {0.24F, 1.08F}, {0.36F, 1}});
    food.anim->onBool("startMove", true).squash(dish, {{0, 1}, {0.1F, 1.15F}, {0.25F, 1}});
    return food;
}

field_eat& seat(Object& table, const layout::Seat& plan) {
    auto& eat = slot<field_eat>(table, "seat", plan.position);
    eat.isNextGoTransit_before = plan.isNextGoTransit_before;
    eat.beforeTransitPos = plan.beforeTransitPos;
    eat.addNextPos = plan.addNextPos;
    eat.isNextGoTransit = plan.isNextGoTransit;
    eat.goItemTransitPos = plan.goItemTransitPos;
    eat.finishTransitPos = plan.finishTransitPos;
    return eat;
}

}  // namespace

field_setFood& tables(Object& parent, const layout::Field& plan,
                      const std::vector<Ref<waitingPos>>& queue, field_itemManager& toys,
                      field_coinBox& box) {
    auto& manager = parent.addChild("eat_space").add<field_setFood>();
    for (const layout::DiningTable& each : plan.tables) {
        Object& object =
            childAt(manager.object(), fmt::format("table{}", manager.table.size()), each.position);
        springsUp(picture(object, "top", plan.table.sprite, "under").object());

        auto& table = object.add<field_table>();
        table.setFoodManager = manager;
        table.foodscript = plate(object, plan.table);
        for (const layout::Seat& place : each.eatPos) {
            field_eat& eat = seat(object, place);
            // The plan names the queue place by index; one that the queue lacks fails in at().
            // Several seats may share a place.
            eat.beforeObj = queue.at(place.beforeObj);
            eat.nextPos = toys;
            eat.coinBox = box;
            table.eatPos.emplace_back(eat);
        }
        manager.table.emplace_back(table);
    }
    return manager;
}

}  // namespace poyorin::pieces
