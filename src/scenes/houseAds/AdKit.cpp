/*
 * Supplies the shared parts from which the ad screens are put together: the backdrop with its
 * window, buttons that answer the back key, the scrolling list and the look of a row. The helpers
 * place things and return them, and the templates store the results in their views. Closing works
 * through the button's own onClick, whether the press comes from a finger or from the back key.
 */
#include "scenes/houseAds/AdKit.h"

#include "ui/dialog/AndroidBackBtn.h"

namespace poyorin::adKit {
namespace {

constexpr float wallMargin = 40;
// The margin is taken off both sides: 920 - 2 * 40 gives rows 840 wide.
constexpr Vec2 rowSize{wallSize.x - 2 * wallMargin, 140};

// Registers with AndroidBackBtn when enabled and leaves it when disabled, so that the raw pointer
// handed over is withdrawn as soon as the button goes away. Close() looks for a Button on the same
// object, so it may only be added to an object that has one.
class BackKeyButton : public Component, public IAndroidBackBtn {
public:
    void Close() override { object().get<Button>()->onClick(); }

private:
    void onEnable() override { AndroidBackBtn::Add(this); }
    void onDisable() override { AndroidBackBtn::Remove(this); }
};

Text& rowText(Object& row, std::string name, float y, float height, int fontSize) {
    Text& text = kit::label(row, std::move(name), {450, height}, fontSize);
    text.alignment = anchor::left;
    // The row's icon covers 20 to 124 from the left, so 146 leaves a gap of 22. The text is 450
    // wide and ends at 596, 16 short of the "get" button, which starts at 840 - 22 - 206 = 612.
    text.object().docked(anchor::left).at(146, y);
    return text;
}

}  // namespace

Object& screen(Object& root, std::string name, Vec2 windowSize) {
    root.name = std::move(name);
    root.sized(screenSize).add<Fill>(kit::shade.withAlpha(0.7F));
    return kit::window(root, windowSize).at(0, -12);
}

Button& onBackKey(Button& button) {
    button.object().add<BackKeyButton>();
    return button;
}

Button& closeButton(Object& window) {
    return onBackKey(kit::closeButton(window));
}

Button& lineButton(Object& parent, std::string name, kit::Tone tone, Vec2 size, int line) {
    Button& button = kit::button(parent, std::move(name), tone, size);
    kit::line(*button.object().getBelow<Text>(), line);
    return button;
}

Button& okButton(Object& window) {
    Button& ok = lineButton(window, "close", kit::Tone::green, {240, 76}, line::ok);
    ok.object().docked(anchor::bottom).at(0, 32);
    return onBackKey(ok);
}

Object& wallList(Object& window, float top) {
    constexpr auto down = RowLayout::Direction::down;
    // The height is what remains below `top`, less 30 at the foot. A window 540 high with `top` at
    // 58 gets a list 452 high.
    const Vec2 size{rowSize.x, window.frame.size.y - top - 30};
    ScrollView& list = kit::scrollView(window, "list", size, down);
    list.object().parent()->docked(anchor::top).at(0, -top);
    list.content->add<RowLayout>(12.0F, down);
    return *list.content;
}

void dressRow(Vornelli::Ads::AppRow& row, kit::Tone buttonTone) {
    Object& card = row.object().sized(rowSize);
    card.add<Image>(assets().sprite("ui/cardWhite"));
    row.iconRender = kit::pictureFrame(card, "icon", {104, 104});
    row.iconRender->object().docked(anchor::left).at(20, kit::lip);
    row.title = rowText(card, "name", 34, 48, 30);
    row.disc = rowText(card, "description", -22, 66, 21);
    row.disc->color = kit::softCocoa;
    row.getBtn = kit::button(card, "get", buttonTone, {206, 76});
    row.getBtn->object().docked(anchor::right).at(-22, kit::lip);
}

}  // namespace poyorin::adKit
