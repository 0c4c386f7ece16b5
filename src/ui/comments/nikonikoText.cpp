/*
 * Queues comments and starts them one after another. A line that passes the centre starts the next
 * waiting comment, or sets isStandByOk so that the next one to arrive starts at once. The lanes
 * are used in turn, from the top down.
 */
#include "ui/comments/nikonikoText.h"

#include <algorithm>

#include "engine/widgets/Canvas.h"

namespace poyorin {
namespace {

bool isIdle(const Ref<nikonikoTextLine>& line) {
    return line->isIdle();
}

}  // namespace

void nikonikoText::setAndShow(std::string txt, SpriteRef sprite, Color color) {
    if (!activity) return;
    contents.push_back({std::move(txt), std::move(sprite), color});
    // When all lines are idle, none is on its way to the centre to start this comment later.
    if (isStandByOk || std::ranges::all_of(lines, isIdle)) startNext();
}

void nikonikoText::setActive(bool isShow) {
    activity = isShow;
    if (isShow) return;
    contents.clear();
    for (const auto& line : lines) line->end();
}

void nikonikoText::onCreate() {
    lines = object().getAllBelow<nikonikoTextLine>();
    canvasWidth = canvas->size().x;
    const float gap = laneGap(canvas->size().y);
    for (std::size_t i = 0; i < targetY.size(); ++i) targetY[i] = -float(i + 1) * gap;
}

void nikonikoText::startNext() {
    isStandByOk = false;
    nikonikoTextLine& line = idleLine();
    // front() is a reference into the queue, so the pop has to wait until the line has started.
    line.start(contents.front(), targetY[posCounter], canvasWidth);
    line.centerCallBack.add(this, &nikonikoText::onLinePassedCenter);
    contents.pop_front();
    posCounter = (posCounter + 1) % targetY.size();
}

void nikonikoText::onLinePassedCenter() {
    if (contents.empty()) {
        isStandByOk = true;
    } else {
        startNext();
    }
}

nikonikoTextLine& nikonikoText::idleLine() {
    const auto idle = std::ranges::find_if(lines, isIdle);
    if (idle != lines.end()) return **idle;
    // A line made here joins lines and is used again once idle.
    return *lines.emplace_back(instantiate(lineTemplate, &object()).get<nikonikoTextLine>());
}

}  // namespace poyorin
