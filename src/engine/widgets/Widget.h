#pragma once

#include "engine/scene/Object.h"

namespace engine {

class Painter;
struct PaintState;

/// A component that takes part in drawing a canvas or in finding what is under the pointer.
class Widget : public Component {
public:
    /// The object's rectangle catches the pointer, and keeps it from whatever lies behind.
    bool takesTaps = false;

    /// Changes how the object and its descendants are painted.
    virtual void restyle(PaintState& /*state*/, const Rect& /*rect*/) const {}
    virtual void paint(Painter& /*painter*/, const Rect& /*rect*/) {}
    /// Neither the object nor its descendants catch the pointer when this is false.
    virtual bool admitsPointer(Vec2 /*localPoint*/) const { return true; }
};

/// A widget that shows something in a colour.
class Graphic : public Widget {
public:
    Color color;
};

}  // namespace engine
