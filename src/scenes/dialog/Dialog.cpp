#include "scenes/dialog/Dialog.h"

#include "scenes/kit/Kit.h"
#include "ui/dialog/yesNobox.h"

namespace poyorin {
namespace {

constexpr Vec2 messageRoom{720, 380};
constexpr Vec2 buttonSize{300, 80};
constexpr float margin = 44;
constexpr float gapAboveButtons = 32;

/// Draws the window in around its message, which may be one word or eight lines.
class FitsMessage : public Component {
public:
    explicit FitsMessage(Text& message) : message_(message) {}

private:
    void onEnable() override { fit(); }
    void onLateUpdate() override { fit(); }

    void fit() {
        constexpr Vec2 least{2 * buttonSize.x + 20, 76};
        constexpr float footer = buttonSize.y + gapAboveButtons;
        const Vec2 text = message_->preferredSize();
        object().sized(std::max(text.x, least.x) + 2 * margin,
                       std::max(text.y, least.y) + footer + 2 * margin - 8);
        // Lines that are set flush left still stand in the middle as a block.
        const float shift = (messageRoom.x - text.x) * (0.5F - message_->alignment.x);
        message_->object().at(shift, footer / 2 - 4);
    }

    Ref<Text> message_;
};

}  // namespace

void buildDialog(Object& scene) {
    auto& dialog = kit::canvas(scene, "dialogs", kit::Layer::dialog).add<yesNobox>();
    dialog.wrap = kit::modal(dialog.object(), "dialog").hidden();
    // Darker than others, as it often lies over windows of its own size.
    dialog.wrap->get<Fill>()->color.a = 0.7F;
    Object& window = kit::window(*dialog.wrap, {}).at(0, -20);
    kit::picture(window, "mascot", "festive/peeking").object().anchored(anchor::top).at(0, 42);

    Text& message = kit::label(window, "message", messageRoom, 28);
    // Amounts of coins are tagged with size 22, and should stand out.
    message.sizeTagScale = 1.7F;
    window.add<FitsMessage>(message);
    dialog.mainTxt = message;

    Object& buttons = window.addChild("buttons").docked(anchor::bottom).at(0, margin - 8);
    buttons.add<RowLayout>(20.0F);
    dialog.NBtn = kit::button(buttons, "no", kit::Tone::cream, buttonSize);
    dialog.Ybtn = kit::button(buttons, "yes", kit::Tone::green, buttonSize);
    dialog.NbtnTxt = dialog.NBtn->object().getBelow<Text>();
    dialog.YbtnTxt = dialog.Ybtn->object().getBelow<Text>();
}

}  // namespace poyorin
