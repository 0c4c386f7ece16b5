/*
 * Moves one comment leftwards frame by frame. start() dresses the line and derives two marks from
 * the size of the text; onUpdate() raises centerCallBack once when the first is passed and calls
 * end() at the second, which puts the line back at rest.
 */
#include "ui/comments/nikonikoTextLine.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace poyorin {
namespace {

/// Leftwards, in screen units a second.
constexpr float moveSpeed = 100;
/// A comment below this size lets the next one follow when it is half-way in.
constexpr Vec2 shortComment{650, 70};
constexpr Vec2 backingMargin{12, 2};

}  // namespace

void nikonikoTextLine::start(const content& comment, float laneY, float canvasWidth) {
    // A line that is restarted on its way keeps its old resting place, since its present position
    // is already shifted.
    if (isIdle()) defaultPos = object().localPosition;
    object().setActive(true);
    centerCallBack.clear();
    endCallBack.clear();
    dress(comment);
    object().localPosition = defaultPos + Vec2{0, laneY};

    const Vec2 size = txtRender->preferredSize();
    if (backing) backing->sized(size + backingMargin * 2).at(iconWidth + size.x / 2, 0);
    const bool isShort = size.x < shortComment.x && size.y < shortComment.y;
    // With a canvas of 1000, a text 400 wide and 40 high ends 60 + 400 + 1000 = 1460 left of its
    // resting place. Being short, it lets the next one follow at 260; a text 700 wide does so at
    // 760.
    targetX = defaultPos.x - (size.x + iconWidth + canvasWidth);
    targetXForCenter = defaultPos.x - iconWidth - (isShort ? size.x / 2 : size.x);
    animeState = AnimState::move;
}

void nikonikoTextLine::end() {
    if (isIdle()) return;
    object().localPosition = defaultPos;
    txtRender->text.clear();
    object().setActive(false);
    animeState = AnimState::idle;
    endCallBack();
    centerCallBack.clear();
    endCallBack.clear();
}

void nikonikoTextLine::onUpdate() {
    if (isIdle()) return;
    const float x = object().localPosition.x -= moveSpeed * frameTime();
    if (animeState == AnimState::move && x < targetXForCenter) {
        animeState = AnimState::center;
        centerCallBack();
    }
    if (x < targetX) end();
}

void nikonikoTextLine::dress(const content& comment) {
    constexpr Color white = Color::hex(0xffffff);
    imgRender->sprite = comment.sprite;
    imgRender->object().setActive(comment.sprite != nullptr);
    txtRender->text = comment.txt;
    // Color::hex(0, 0) counts as no colour and becomes white.
    txtRender->color = comment.color == Color::hex(0, 0) ? white : comment.color;
    txtRender->outlineColor = comment.color == Color::hex(0) ? white : darkOutline;
}

}  // namespace poyorin
