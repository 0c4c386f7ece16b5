#pragma once

#include <optional>

#include "engine/assets/Assets.h"
#include "field/ground.h"

/// Where things are on the field, in world units. Only offsets count from another point.
namespace poyorin::layout {

struct Scenery {
    std::string sprite;
    Vec2 position;
    /// Characters can walk behind it; otherwise it lies flat on the ground.
    bool stands = false;
    bool flip = false;
};

struct QueuePlace {
    Vec2 position;
    /// The index of the place behind; the last has `finalPos` in its stead.
    std::optional<std::size_t> beforeObj;
    std::optional<Vec2> finalPos;
};

struct TableLook {
    std::string sprite;
    Vec2 plateOffset;
    std::string countionSprite;
    Vec2 countionOffset;
};

struct Seat {
    Vec2 position;
    std::size_t beforeObj = 0;
    bool isNextGoTransit_before = false;
    bool isNextGoTransit = false;
    Vec2 beforeTransitPos;
    Vec2 addNextPos;
    Route goItemTransitPos;
    Route finishTransitPos;
};

struct DiningTable {
    Vec2 position;
    std::vector<Seat> eatPos;
};

struct SpotLook {
    std::string markerSprite;
    std::string arrowSprite;
    Vec2 arrowOffset;
    std::string crossSprite;
    Vec2 crossOffset;
    std::string balloonSprite;
    float playWaitResume = 0;
};

struct Spot {
    Vec2 position;
    Vec2 waiting;
    Vec2 startMove;
    Vec2 coinBoxBalloon;
    Route itemTransit;
    Route finishTransitPos;
};

struct CoinBox {
    Vec2 position;
    std::string backSprite;
    std::string frontSprite;
    std::vector<std::string> coinSprite;
    std::string effectSprite;
    /// The coin counter, in the viewport.
    Vec2 scorePos;
    Rect floor;
    std::vector<Rect> sides;
    Rect tapArea;
};

struct Field {
    std::vector<Scenery> scenery;
    Scenery room;
    /// They keep wanderers on the meadow.
    std::vector<Rect> walls;
    /// From the head of the queue.
    std::vector<QueuePlace> waitingPos;
    TableLook table;
    std::vector<DiningTable> tables;
    SpotLook toySpot;
    std::vector<Spot> positions;
    Route noPosition;
    CoinBox coinBox;
};

void from_json(const Json& json, Field& field);

}  // namespace poyorin::layout
