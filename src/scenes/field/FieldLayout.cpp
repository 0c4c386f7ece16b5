/*
 * Turns the layout's JSON into the plain structs that the field's builders read. Most structs list
 * their fields in a macro; scenery and queue places are read by hand because some of their keys
 * may be absent. Only the reader for the whole field is visible outside, and it relies on the
 * others.
 */
#include "scenes/field/FieldLayout.h"

#include "engine/assets/Json.h"

namespace platform {

// Stands in the namespace of Rect, where argument-dependent lookup searches for it.
static READ_JSON_FIELDS(Rect, min, max)

}  // namespace platform

namespace poyorin::layout {

static void from_json(const Json& json, Scenery& scenery) {
    json.at("sprite").get_to(scenery.sprite);
    json.at("position").get_to(scenery.position);
    // A missing layer, or any word but "standing", means flat.
    scenery.stands = json.value("layer", "") == "standing";
    scenery.flip = json.value("flip", false);
}

static void from_json(const Json& json, QueuePlace& place) {
    json.at("position").get_to(place.position);
    // If both keys are present, finalPos wins and beforeObj stays empty. With neither, the read
    // fails in at().
    if (json.contains("finalPos")) {
        place.finalPos = json.at("finalPos").get<Vec2>();
    } else {
        place.beforeObj = json.at("beforeObj").get<std::size_t>();
    }
}

// clang-format off
static READ_JSON_FIELDS(TableLook, sprite, plateOffset, countionSprite, countionOffset)
static READ_JSON_FIELDS(Seat, position, beforeObj, isNextGoTransit_before, isNextGoTransit,
                        beforeTransitPos, addNextPos, goItemTransitPos, finishTransitPos)
static READ_JSON_FIELDS(DiningTable, position, eatPos)
static READ_JSON_FIELDS(SpotLook, markerSprite, arrowSprite, arrowOffset, crossSprite, crossOffset,
                        balloonSprite, playWaitResume)
static READ_JSON_FIELDS(Spot, position, waiting, startMove, coinBoxBalloon, itemTransit,
                        finishTransitPos)
static READ_JSON_FIELDS(CoinBox, position, backSprite, frontSprite, coinSprite, effectSprite,
                        scorePos, floor, sides, tapArea)
READ_JSON_FIELDS(Field, scenery, room, walls, waitingPos, table, tables, toySpot, positions,
                 noPosition, coinBox)
// clang-format on

}  // namespace poyorin::layout
