/*
 * Sets out the places on the field where toys can stand: one manager under "toys", and below it
 * one spot for each entry in the plan's positions. A spot gets its link to the manager, its
 * balloon, its movement data and its marks before the manager lists it. The manager also receives
 * the function that turns a bare object into a toy.
 */
#include "engine/input/TapArea.h"
#include "field/brinkObject.h"
#include "field/coins/field_itemPosCoinBox.h"
#include "field/toys/field_item.h"
#include "field/toys/field_itemManager.h"
#include "field/toys/field_itemPosition.h"
#include "scenes/field/Pieces.h"

namespace poyorin::pieces {
namespace {

// The renderer starts with a null sprite, and field_item keeps it as `render`, through which a
// picture can be set later.
void toy(Object& object) {
    object.name = "toy";
    object.add<field_item>().render = object.add<SpriteRenderer>(nullptr, "under");
    object.add<BoxCollider>(Vec2{2.6F, 1}).layers = obstacles;
    springsUp(object);
}

void addMarks(field_itemPosition& spot, const layout::SpotLook& look) {
    Object& object = spot.object();
    auto& ring = picture(object, "marker", look.markerSprite, "ground", 3);
    // The ring, its tap area and its blinking share one object, the one kept as enablePos. The
    // arrow and the cross are objects of their own.
    spot.enablePos = ring.object();
    // Placing a toy comes before whatever else lies under the finger.
    spot.enablePos->add<TapArea>(Vec2{3, 2.8F}, Vec2{0, 0.7F}, 5);
    auto& blink = spot.enablePos->add<brinkObject>();
    blink.render = ring;
    blink.minAlpha = 0.55F;

    spot.enablePosArrow = picture(object, "arrow", look.arrowSprite, "over").object();
    bobs(spot.enablePosArrow->at(look.arrowOffset), 0.35F, 0.8F);
    spot.cantSetCross = picture(object, "cross", look.crossSprite, "over").object();
    springsUp(spot.cantSetCross->at(look.crossOffset));
}

}  // namespace

field_itemManager& toySpots(Object& parent, const layout::Field& plan, field_coinBox& box) {
    auto& manager = parent.addChild("toys").add<field_itemManager>();
    manager.item = toy;
    manager.noPosition = plan.noPosition;
    for (const layout::Spot& each : plan.positions) {
        // The name counts the spots listed so far, so the first is "spot0" and the second "spot1".
        // The emplace_back that ends the pass moves the number on.
        auto& spot = slot<field_itemPosition>(
            manager.object(), fmt::format("spot{}", manager.positions.size()), each.position);
        spot.itemPosManager = manager;
        spot.waitingScript = slot<fieldPos>(spot.object(), "waiting", each.waiting);
        spot.coinBoxBalloon =
            coinBalloon(spot.object(), each.coinBoxBalloon, plan.toySpot.balloonSprite, box);
        spot.playWaitResume = plan.toySpot.playWaitResume;
        spot.itemTransit = each.itemTransit;
        spot.startMove = each.startMove;
        spot.finishTransitPos = each.finishTransitPos;
        addMarks(spot, plan.toySpot);
        manager.positions.emplace_back(spot);
    }
    return manager;
}

}  // namespace poyorin::pieces
