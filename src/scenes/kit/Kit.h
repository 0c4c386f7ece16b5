#pragma once

#include "core/Game.h"
#include "engine/graphics/Animator.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"

/// The pieces that every screen is made of. Each function adds a child at the centre of `parent`.
namespace poyorin::kit {

inline constexpr Color cocoa = Color::hex(0x5b4036);
inline constexpr Color softCocoa = Color::hex(0x96796a);
inline constexpr Color cream = Color::hex(0xfff8e7);
inline constexpr Color white = Color::hex(0xffffff);
inline constexpr Color coral = Color::hex(0xe8604c);
inline constexpr Color leaf = Color::hex(0x8cc66b);
inline constexpr Color mint = Color::hex(0xd5efdf);
inline constexpr Color sky = Color::hex(0xe6f3fb);
inline constexpr Color honey = Color::hex(0xffd766);
inline constexpr Color meadow = Color::hex(0xb9e08f);
inline constexpr Color shade = Color::hex(0x3c2a1e, 0.55F);

/// Cards and buttons have a lip at the bottom, so their face is this far above their middle.
inline constexpr float lip = 3;

/// The canvases, from back to front.
enum class Layer {
    fieldLabels,
    ticker,
    hud,
    panels,
    popUps,
    levelUp,
    promotion,
    comic,
    tutorial,
    houseAds,
    dialog,
    loading,
    system,
};

enum class Tone { green, coral, yellow, blue, cream, grey };

Object& canvas(Object& parent, std::string name, Layer layer);

/// A sprite by its asset path, at its own size.
Image& picture(Object& parent, std::string name, const std::string& sprite);
/// An empty image for code to fill.
Image& pictureFrame(Object& parent, std::string name, Vec2 size);
/// A nine-sliced sprite of "ui/", such as "card". It keeps taps from what lies behind it.
Image& box(Object& parent, std::string name, const std::string& sprite, Vec2 size);

/// Cocoa, centred, and empty until code fills it.
Text& label(Object& parent, std::string name, Vec2 size, int fontSize = 26);
/// White with a cocoa outline, to stand on anything.
Text& outlined(Text& text);
/// Makes a text show the line of this id, in the current language and its font.
Text& line(Text& text, int id);

/// A button with an empty child label named "label".
Button& button(Object& parent, std::string name, Tone tone, Vec2 size, int fontSize = 28);
/// The same with a picture of "ui/icon/" before the label.
Button& iconButton(Object& parent, std::string name, Tone tone, Vec2 size, const std::string& icon);
/// `face` is a round sprite of "ui/", such as "roundCream", and `icon` one of "ui/icon/".
Button& roundButton(Object& parent, std::string name, const std::string& face,
                    const std::string& icon, float diameter = 68);
/// Makes an image a button.
Button& makeButton(Image& face);

/// A dimmed backdrop over the whole screen that takes every tap.
Object& modal(Object& parent, std::string name);
/// A cream card named "window" that eases in whenever it is shown.
Object& window(Object& parent, Vec2 size);
/// The yellow plate on a window's top edge; returns its label.
Text& titlePlate(Object& window, float width = 300);
/// The round button named "close" on a window's top right corner.
Button& closeButton(Object& window);
/// Makes an object spring up whenever it is shown.
void popsIn(Object& object);

/// A scroll view with a bar beside it and an empty `content`, for a layout to size.
ScrollView& scrollView(Object& parent, std::string name, Vec2 size, RowLayout::Direction direction);

}  // namespace poyorin::kit
