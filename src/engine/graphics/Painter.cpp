/*
 * Turns rectangles into textured quads for the display. The draw() calls drop what a clear tint or
 * the clip hides, addQuad() gathers transformed corners in `corners_`, and flush() sends them off
 * in one call and empties the list. A sprite with borders becomes nine quads, any other a single
 * one. `state` is read at the time of each draw, so it has to be set beforehand.
 */
#include "engine/graphics/Painter.h"

#include <array>

namespace engine {

bool Painter::isVisible(const Rect& rect) const {
    return state.tint.a > 0 && !state.transform(rect).intersection(state.clip).isEmpty();
}

void Painter::draw(const platform::Texture* texture, const Rect& rect, Color color) {
    if (isVisible(rect)) drawVisible(texture, rect, color);
}

void Painter::draw(const Sprite& sprite, const Rect& rect, Color color) {
    if (!isVisible(rect)) return;
    const SpriteShape& shape = sprite.shape();
    // The sizes are divisors further on. Put this way round, the test also turns away a NaN.
    if (!(shape.size.x > 0 && shape.size.y > 0)) return;
    if (shape.borderMin + shape.borderMax != Vec2{}) return drawSliced(sprite, rect, color);
    // Asked for even when clear, so that a sprite that fades in has its picture in time.
    if (const auto* texture = sprite.texture(pixelScale() * rect.size().x / shape.size.x)) {
        drawVisible(texture, rect, color);
    }
}

void Painter::drawVisible(const platform::Texture* texture, const Rect& rect, Color color) {
    if (color.a <= 0) return;
    addQuad(rect, {{0, 0}, {1, 1}});
    flush(texture, color);
}

void Painter::drawSliced(const Sprite& sprite, const Rect& rect, Color color) {
    const SpriteShape& shape = sprite.shape();
    const Vec2 borders = shape.borderMin + shape.borderMax;
    // Corners shrink evenly when the rectangle is too small for them.
    float fit = 1;
    // Borders of 20 and 20 in a width of 30 give 30 / 40 = 0.75, so each corner is drawn 15 wide
    // and the middle column has no width.
    if (borders.x > 0) fit = std::min(fit, rect.size().x / borders.x);
    if (borders.y > 0) fit = std::min(fit, rect.size().y / borders.y);
    const auto* texture = fit > 0 ? sprite.texture(pixelScale() * fit) : nullptr;
    if (!texture) return;

    const Vec2 perUnit{1 / shape.size.x, 1 / shape.size.y};
    const std::array cuts{rect.min, rect.min + shape.borderMin * fit,
                          rect.max - shape.borderMax * fit, rect.max};
    // These use the full borders without `fit`, so a shrunken corner still shows the whole corner
    // of the picture.
    const std::array uvs{Vec2{0, 0}, shape.borderMin * perUnit,
                         Vec2{1, 1} - shape.borderMax * perUnit, Vec2{1, 1}};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            // The same cell is cut from the rectangle and from the picture, which keeps the two in
            // step.
            const auto cell = [&](const auto& lines) {
                return Rect{{lines[column].x, lines[row].y},
                            {lines[column + 1].x, lines[row + 1].y}};
            };
            addQuad(cell(cuts), cell(uvs));
        }
    }
    flush(texture, color);
}

float Painter::pixelScale() const {
    // Only the x axis is measured, so a transform that stretches y alone does not change the
    // result.
    return display_.pixelScale() * state.transform.xAxis.length();
}

void Painter::addQuad(const Rect& rect, const Rect& uv) {
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
        const Vec2 texel = uv.at(corner);
        // Flips the vertical coordinate: the edge at 0 in `uv` becomes 1 in the texture.
        corners_.push_back({state.transform(rect.at(corner)), {texel.x, 1 - texel.y}});
    }
}

void Painter::flush(const platform::Texture* texture, Color color) {
    // The clip is sent only when it differs from the last one sent from here, so a change made
    // directly on the display would go unnoticed.
    if (state.clip != appliedClip_) display_.setClip(appliedClip_ = state.clip);
    display_.drawQuads(texture, corners_, color * state.tint);
    corners_.clear();
}

}  // namespace engine
