/*
 * Builds the common widgets by adding objects and components to a parent and returning a reference
 * into the tree, so that callers can adjust the result. The image helpers stack up: `pictureFrame`
 * makes the bare image, `picture` puts a sprite in it, `box` fixes its size and stops taps, and
 * `makeButton` turns it into a button. `button`, `iconButton`, `roundButton` and the window
 * helpers are combinations of these, so a change to `box` or `label` reaches nearly all of them.
 */
#include "scenes/kit/Kit.h"

#include "VornelliLangManager/components/langFontSettngLoader.h"
#include "VornelliLangManager/components/langTxtLoader.h"
#include "engine/assets/Assets.h"

namespace poyorin::kit {

Object& canvas(Object& parent, std::string name, Layer layer) {
    // The enum's position becomes the canvas's number, so the order of the names in `Layer`
    // decides what covers what, and a layer inserted there shifts all later ones.
    return makeCanvas(parent.addChild(std::move(name)), int(layer)).object();
}

Image& picture(Object& parent, std::string name, const std::string& sprite) {
    // The size is read before the reference is moved into the image. A null reference gives a
    // frame of size zero instead of being dereferenced.
    SpriteRef shown = assets().sprite(sprite);
    Image& image = pictureFrame(parent, std::move(name), shown ? shown->size() : Vec2{});
    image.sprite = std::move(shown);
    return image;
}

Image& pictureFrame(Object& parent, std::string name, Vec2 size) {
    return parent.addChild(std::move(name)).sized(size).add<Image>();
}

Image& box(Object& parent, std::string name, const std::string& sprite, Vec2 size) {
    Image& image = picture(parent, std::move(name), "ui/" + sprite);
    // Replaces the sprite's own size, which `picture` has just set.
    image.object().sized(size);
    image.takesTaps = true;
    return image;
}

Text& label(Object& parent, std::string name, Vec2 size, int fontSize) {
    Text& text = parent.addChild(std::move(name)).sized(size).add<Text>("", fontSize);
    text.color = cocoa;
    return text;
}

Text& outlined(Text& text) {
    text.color = white;
    text.outlineColor = cocoa;
    // A ninth of the font size, kept within 2.5 and 5: size 18 would give 2 and gets 2.5, size 36
    // gets 4, and from 45 on it stays at 5.
    text.outlineWidth = std::clamp(float(text.fontSize) / 9, 2.5F, 5.0F);
    return text;
}

Text& line(Text& text, int id) {
    text.object().add<Vornelli::lang::langTxtLoader>(Vornelli::lang::langMeta{id});
    text.object().add<Vornelli::lang::langFontSettngLoader>();
    return text;
}

Button& button(Object& parent, std::string name, Tone tone, Vec2 size, int fontSize) {
    // Indexed by the value of `Tone`, so both lists must keep the same order: `Tone::blue` is 3
    // and picks "buttonBlue".
    constexpr const char* faces[] = {"buttonGreen", "buttonCoral", "buttonYellow",
                                     "buttonBlue",  "buttonCream", "buttonGrey"};
    Button& result = makeButton(box(parent, std::move(name), faces[int(tone)], size));
    Text& text = label(result.object(), "label", {}, fontSize);
    text.object().stretched(16, 6).at(0, lip);
    // The yellow, cream and grey faces keep the plain cocoa of `label`.
    if (tone == Tone::green || tone == Tone::coral || tone == Tone::blue) outlined(text);
    return result;
}

Button& iconButton(Object& parent, std::string name, Tone tone, Vec2 size,
                   const std::string& icon) {
    Button& result = button(parent, std::move(name), tone, size, 26);
    // Finds the label by the name that `button` gave it. The icon is 44 wide around 40, so it ends
    // at 62 from the left edge, which is where the label now begins: an inset of 38 plus a shift
    // of 24.
    result.object().find("label")->stretched(38, 6).at(24, lip);
    Object& image = picture(result.object(), "icon", "ui/icon/" + icon).object();
    image.sized(44, 44).anchored(anchor::left).at(40, lip);
    return result;
}

Button& roundButton(Object& parent, std::string name, const std::string& face,
                    const std::string& icon, float diameter) {
    const Vec2 size{diameter, diameter};
    Button& result = makeButton(box(parent, std::move(name), face, size));
    picture(result.object(), "icon", "ui/icon/" + icon)
        .object()
        .sized(size * 0.56F)
        .at(0, diameter * 0.03F);
    return result;
}

Button& makeButton(Image& face) {
    auto& result = face.object().add<Button>();
    result.targetGraphic = face;
    return result;
}

Object& modal(Object& parent, std::string name) {
    Object& backdrop = parent.addChild(std::move(name)).sized(screenSize);
    backdrop.add<Fill>(shade);
    return backdrop;
}

Object& window(Object& parent, Vec2 size) {
    // The card is a `box`, so a tap on it doesn't reach a backdrop that closes on a tap.
    Object& card = box(parent, "window", "card", size).object();
    popsIn(card);
    return card;
}

Text& titlePlate(Object& window, float width) {
    Object& plate = box(window, "title", "title", {width, 72}).object();
    plate.anchored(anchor::top).at(0, -4);
    Text& text = label(plate, "label", {width - 48, 56}, 34);
    text.object().at(0, lip);
    return text;
}

Button& closeButton(Object& window) {
    Button& close = roundButton(window, "close", "roundWhite", "close");
    close.object().anchored(anchor::topRight).at(-12, -8);
    return close;
}

// Both tracks start together: the object is opaque at 0.1, while the scale runs on to 0.22 and
// overshoots a little before it settles at 1.
void popsIn(Object& object) {
    object.add<CanvasGroup>();
    object.add<Animator>()
        .onShown()
        .scale(object, {{0, 0.88F}, {0.22F, 1, Ease::back}})
        .fade(object, {{0, 0}, {0.1F, 1, Ease::out}});
}

ScrollView& scrollView(Object& parent, std::string name, Vec2 size,
                       RowLayout::Direction direction) {
    constexpr float barWidth = 8;
    constexpr float barGap = 10;
    // The view and its bar are siblings in this area, so the bar stays put while the content
    // scrolls. To place the whole, move the view's parent, since moving the view would leave the
    // bar behind.
    Object& area = parent.addChild(std::move(name)).sized(size);
    auto& view = area.addChild("view").stretched().add<ScrollView>();
    view.vertical = direction == RowLayout::Direction::down;
    view.horizontal = !view.vertical;
    view.content = view.object().addChild("content").docked(anchor::topLeft);

    Object& bar = area.addChild("bar");
    if (view.vertical) {
        // The bar's middle lies 10 outside the edge, so with a width of 8 it covers 6 to 14 beyond
        // the area and takes no room from the content.
        bar.anchored(anchor::right).sized(barWidth, size.y).at(barGap, 0);
    } else {
        bar.anchored(anchor::bottom).sized(size.x, barWidth).at(0, -barGap);
    }
    Image& thumb = picture(bar, "thumb", "ui/chip");
    thumb.color = softCocoa.withAlpha(0.5F);
    view.thumb = thumb.object().hidden();
    return view;
}

}  // namespace poyorin::kit
