#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Basics.h"
#include "engine/graphics/PictureBudget.h"
#include "platform/Display.h"

namespace engine {

struct SpriteShape {
    /// In screen units.
    Vec2 size;
    /// A fraction of the size, from the bottom left.
    Vec2 pivot{0.5F, 0.5F};
    /// The nine-slice border: left and bottom, right and top.
    Vec2 borderMin;
    Vec2 borderMax;
};

/// The PNG bytes of a picture that came from outside, such as a downloaded bundle. They are shared
/// with whatever holds them, and trusted no further than their header.
struct OutsidePicture {
    std::shared_ptr<const std::string> png;
    /// What the header gives.
    platform::PixelSize size;
    /// Follows "The picture" in messages, as in "icon of the bundle bunney".
    std::string description;
    /// What all such pictures may take decoded, together.
    PictureBudget budget;
};

/// A picture. Its pixels are decoded only once it is about to be drawn.
class Sprite {
public:
    Sprite(std::string name, const SpriteShape& shape, std::string file);
    /// A picture from outside, of the shape that its header gives. It is decoded on the decoder's
    /// threads only, and shows once it is ready: no frame waits long for it.
    Sprite(std::string name, const SpriteShape& shape, OutsidePicture picture);
    /// A picture made in memory, with `density` pixels for each screen unit.
    Sprite(std::string name, platform::Bitmap bitmap, float density = 1, Vec2 pivot = {0.5F, 0.5F});
    ~Sprite();

    const std::string& name() const { return name_; }
    const SpriteShape& shape() const { return shape_; }
    Vec2 size() const { return shape_.size; }

    struct Outside;

    /// Begins decoding on another thread, for a picture that will be drawn soon.
    void prefetch() const;
    /// The texture that looks best at this many pixels for each unit of the sprite; null for a
    /// picture that cannot be read.
    const platform::Texture* texture(float pixelScale) const;

private:
    struct Pixels;

    void decode() const;

    // Drawing reads the shape and the pixels, so they come first.
    SpriteShape shape_;
    std::shared_ptr<Pixels> pixels_;
    std::string name_;
};

using SpriteRef = std::shared_ptr<const Sprite>;

/// Null when the bytes are no PNG.
SpriteRef decodeSprite(std::string name, std::string_view png, float density = 1);
/// The first of that name, or null.
SpriteRef spriteNamed(const std::vector<SpriteRef>& sprites, std::string_view name);

}  // namespace engine
