#pragma once

#include "core/Game.h"
#include "engine/graphics/Sprite.h"

namespace poyorin {

/// One comment on its way across the screen.
class nikonikoTextLine : public Component {
public:
    enum class AnimState { idle, move, center };

    struct content {
        std::string txt;
        /// May be null.
        SpriteRef sprite;
        Color color;
    };

    /// The room before the text, which the icon takes.
    static constexpr float iconWidth = 60;

    Ref<Image> imgRender;
    Ref<Text> txtRender;
    /// Lies behind the text, and takes its size. May be null.
    Ref<Object> backing;
    /// What stands for black in the outline.
    Color darkOutline = Color::hex(0);
    /// Raised once the line is far enough in for the next to follow. Both events lose their
    /// listeners whenever the line starts or ends.
    Event<> centerCallBack;
    Event<> endCallBack;

    bool isIdle() const { return animeState == AnimState::idle; }
    /// Sets off from `laneY` above the line's resting place, across a screen of that width.
    void start(const content& comment, float laneY, float canvasWidth);
    void end();

private:
    void onUpdate() override;
    void dress(const content& comment);

    AnimState animeState = AnimState::idle;
    Vec2 defaultPos;
    float targetX = 0;
    float targetXForCenter = 0;
};

}  // namespace poyorin
