/*
 * Draws a sprite, or a flat colour, into the rectangle it is given.
 */
#include "engine/widgets/Image.h"

#include "engine/graphics/Painter.h"

namespace engine {

void Image::paint(Painter& painter, const Rect& rect) {
    if (!sprite) return;
    const SpriteShape& shape = sprite->shape();
    if (!preserveAspect || shape.borderMin + shape.borderMax != Vec2{}) {
        return painter.draw(*sprite, rect, color);
    }
    // The smaller ratio fits both axes: a 100 by 50 sprite in a 200 by 200 rectangle gets min(2,
    // 4) = 2 and is drawn 200 by 100.
    const float fit = std::min(rect.size().x / shape.size.x, rect.size().y / shape.size.y);
    painter.draw(*sprite, Rect::around(rect.center(), shape.size * fit), color);
}

Fill::Fill(Color fillColor) {
    color = fillColor;
    takesTaps = true;
}

void Fill::paint(Painter& painter, const Rect& rect) {
    painter.fill(rect, color);
}

}  // namespace engine
