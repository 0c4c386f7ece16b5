#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/scene/Transform.h"
#include "platform/Display.h"

namespace engine {

/// What a widget passes down to its children.
struct PaintState {
    /// From the space being painted to the screen.
    Transform transform;
    Color tint;
    /// On the screen.
    Rect clip = screenRect;
};

/// Draws rectangles through a `PaintState`, leaving out those that cannot be seen.
class Painter {
public:
    explicit Painter(platform::Display& display) : display_(display) {}

    PaintState state;

    platform::Display& display() const { return display_; }
    bool isVisible(const Rect& rect) const;

    void fill(const Rect& rect, Color color) { draw(nullptr, rect, color); }
    void draw(const platform::Texture* texture, const Rect& rect, Color color);
    /// Stretches the sprite over the rectangle, keeping the corners of one with a border.
    void draw(const Sprite& sprite, const Rect& rect, Color color);

private:
    void drawVisible(const platform::Texture* texture, const Rect& rect, Color color);
    void drawSliced(const Sprite& sprite, const Rect& rect, Color color);
    float pixelScale() const;
    void addQuad(const Rect& rect, const Rect& uv);
    void flush(const platform::Texture* texture, Color color);

    platform::Display& display_;
    Rect appliedClip_ = screenRect;
    std::vector<platform::Vertex> corners_;
};

}  // namespace engine
