#pragma once

#include "engine/Basics.h"

// A component implements these to hear of the pointer over its object or over any descendant.

namespace engine {

/// A press and a release without a drag between them. Only the nearest object with a handler hears.
class TapHandler {
public:
    virtual ~TapHandler() = default;
    virtual void onTap() = 0;
};

/// Every ancestor hears. The release comes even when the object has been hidden meanwhile.
class PressHandler {
public:
    virtual ~PressHandler() = default;
    virtual void onPointerDown() = 0;
    virtual void onPointerUp() = 0;
    /// The press has turned into a drag and will be no tap.
    virtual void onPressSlid() {}
};

/// Only the nearest object with a handler hears.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void onDragBegin() = 0;
    /// `delta` is in screen units.
    virtual void onDrag(Vec2 delta) = 0;
    virtual void onDragEnd() = 0;
    virtual void onWheel(float /*notches*/) {}
};

}  // namespace engine
