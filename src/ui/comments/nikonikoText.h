#pragma once

#include <array>
#include <deque>

#include "ui/comments/nikonikoTextLine.h"

namespace engine {
class Canvas;
}

namespace poyorin {

/// The ticker: scrolls comments from right to left, one after another, in three lanes by turns.
class nikonikoText : public Component {
public:
    /// Builds an inactive object with a `nikonikoTextLine`, at the place that the lanes hang from.
    Template lineTemplate;
    Ref<Canvas> canvas;

    static constexpr float laneGap(float canvasHeight) { return canvasHeight / 5; }

    /// Queues a comment, unless the ticker is off.
    void setAndShow(std::string txt, SpriteRef sprite, Color color);
    /// Switching off also drops the comments that wait and those on the screen.
    void setActive(bool isShow);

private:
    void onCreate() override;
    void startNext();
    void onLinePassedCenter();
    nikonikoTextLine& idleLine();

    std::vector<Ref<nikonikoTextLine>> lines;
    std::deque<nikonikoTextLine::content> contents;
    std::array<float, 3> targetY{};
    std::size_t posCounter = 0;
    float canvasWidth = 0;
    /// The last line is far enough in, and nothing was waiting for it.
    bool isStandByOk = false;
    bool activity = true;
};

}  // namespace poyorin
