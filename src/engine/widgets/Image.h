#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/widgets/Widget.h"

namespace engine {

/// Shows a sprite. One with a border is nine-sliced over the rectangle; any other is fitted into
/// it.
class Image : public Graphic {
public:
    explicit Image(SpriteRef shown = nullptr) : sprite(std::move(shown)) {}

    SpriteRef sprite;
    /// False stretches the sprite over the whole rectangle.
    bool preserveAspect = true;

    void paint(Painter& painter, const Rect& rect) override;
};

/// A rectangle of one colour. It takes taps, which makes a backdrop modal.
class Fill : public Graphic {
public:
    explicit Fill(Color fillColor);

    void paint(Painter& painter, const Rect& rect) override;
};

}  // namespace engine
