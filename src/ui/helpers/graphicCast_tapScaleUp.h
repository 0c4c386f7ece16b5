#pragma once

#include "core/Game.h"
#include "engine/widgets/Widget.h"

namespace poyorin {

/// Draws nothing, but takes taps.
class GraphicCast : public Graphic {
public:
    GraphicCast() { takesTaps = true; }
};

/// Gives a small button a larger tap area.
class graphicCast_tapScaleUp : public Component {
public:
    Ref<Button> targetBtn;
    /// Factors of the button's width and height.
    Vec2 scale{1, 1};
    Vec2 pivot = anchor::center;

    static void ExtendSize(Button& button, Vec2 scale, Vec2 pivot);

private:
    void onCreate() override { ExtendSize(*targetBtn, scale, pivot); }
};

}  // namespace poyorin
