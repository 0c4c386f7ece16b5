/*
 * Draws a comic page from its table values: the picture goes in first, then the text goes to
 * either the narration line or one of eight balloons. The chosen balloon is remembered between
 * pages, so it is looked up again only when the type changes.
 */
#include "ui/story/storyBord_contents.h"

#include "core/data/dataManager.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace poyorin {
namespace {

constexpr int narrator = 0;
constexpr int speaker = 1;

struct BalloonPlace {
    int index = 0;
    bool isLow = false;
};

BalloonPlace placeOf(const std::string& type) {
    const bool isKnown = type.size() == 3 && type[0] >= '1' && type[0] <= '4' && type[1] == '_' &&
                         type[2] >= 'a' && type[2] <= 'd';
    if (!isKnown) {
        logError("そんなbaloonTypeないよ");
        return {};
    }
    // The digit gives style and height, the letter the column: "2_c" becomes index 2 and low,
    // "3_b" becomes index 5 and high.
    const int set = type[0] - '1';
    return {set / 2 * 4 + (type[2] - 'a'), set % 2 == 1};
}

}  // namespace

void storyBord_text::show(const std::string& text) const {
    storyTxt->text = text;
}

void storyBord_contents::setContents(const std::string& text, SpriteRef picture, int who,
                                     const std::string& balloonType) {
    showPicture(std::move(picture));
    if (who == speaker) chooseBalloon(balloonType.empty() ? "1_a" : balloonType);

    // An empty text or "none" hides both balloon and narration, leaving the picture alone.
    const bool hasText = !text.empty() && text != "none";
    if (hasText && who != speaker && who != narrator) return logError("それ以上のwhoがないよ");
    if (balloonObj) balloonObj->setActive(hasText && who == speaker);
    narationTxt->object().setActive(hasText && who == narrator);
    if (hasText) (who == speaker ? txt : narationTxt)->show(text);
}

void storyBord_contents::setTitle(const std::string& text, SpriteRef picture) const {
    showPicture(std::move(picture));
    balloons.at(0).txt->show(text);
}

void storyBord_contents::onCreate() {
    // Taken before any balloon moves, since chooseBalloon mirrors this height: 120 becomes -120
    // for a low balloon.
    defaultBalloonTransfromY = balloons.at(0).wrap->localPosition.y;
}

void storyBord_contents::showPicture(SpriteRef picture) const {
    if (picture == img->sprite) return;
    img->sprite = std::move(picture);
    // The image has let go of the old picture by the time unloadSprite is called.
    dataManager::instance->unloadSprite();
}

void storyBord_contents::chooseBalloon(const std::string& balloonType) {
    if (balloonType == currentBalloonType) return;
    // The old balloon is hidden before balloonObj is replaced, or it would stay on screen beside
    // the new one.
    if (balloonObj) balloonObj->setActive(false);
    currentBalloonType = balloonType;

    const BalloonPlace place = placeOf(balloonType);
    const balloonStatus& balloon = balloons.at(std::size_t(place.index));
    const float side = place.isLow ? -1 : 1;
    balloon.wrap->localPosition.y = side * defaultBalloonTransfromY;
    balloon.shape->scale.y = side;
    balloonObj = balloon.wrap;
    txt = balloon.txt;
}

}  // namespace poyorin
