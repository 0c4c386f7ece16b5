#pragma once

#include "engine/widgets/Widget.h"

namespace engine {

/// The root of a tree of widgets, drawn in the order of the tree over the world. It covers the
/// screen wherever its object is. A canvas inside another is drawn by its own `sortingOrder`.
class Canvas : public Component {
public:
    explicit Canvas(int order = 0) : sortingOrder(order) {}

    int sortingOrder;
    /// The canvas stands at its object's place in the world instead, and takes no taps.
    bool isInWorld = false;

    static std::vector<const Canvas*> backToFront();
    /// The topmost object that catches the pointer at a point of the screen, or null.
    static Object* widgetAt(Vec2 point);
    /// Where an object under a canvas is on the screen.
    static Rect screenBounds(const Object& widget);

    Vec2 size() const { return screenSize; }
    void paint(Painter& painter) const;

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    Transform toScreen() const;
};

/// Fades its object with all its descendants, and can let the pointer through them.
class CanvasGroup : public Widget {
public:
    float alpha = 1;
    bool blocksTaps = true;

    void restyle(PaintState& state, const Rect& rect) const override;
    bool admitsPointer(Vec2 /*localPoint*/) const override { return blocksTaps; }
};

/// Cuts off whatever its object's descendants have outside its rectangle.
class Mask : public Widget {
public:
    void restyle(PaintState& state, const Rect& rect) const override;
    bool admitsPointer(Vec2 localPoint) const override;
};

/// Makes `object` a canvas. Unlike adding the component, this gives it the screen's size at once,
/// for builders that measure.
Canvas& makeCanvas(Object& object, int sortingOrder);

}  // namespace engine
