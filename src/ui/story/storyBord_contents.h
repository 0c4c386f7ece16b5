#pragma once

#include "core/Game.h"
#include "engine/graphics/Sprite.h"

namespace poyorin {

/// A text of a comic page. It appears at once, whole.
class storyBord_text : public Component {
public:
    Ref<Text> storyTxt;

    void show(const std::string& text) const;
};

struct balloonStatus {
    Ref<Object> wrap;
    Ref<storyBord_text> txt;
    /// The drawing, which is turned over when the balloon sits low so that its tail points up.
    Ref<Object> shape;
};

/// Shows one page: a picture with a balloon or a line of narration.
class storyBord_contents : public Component {
public:
    Ref<Image> img;
    /// Four for speech from left to right, then four for shouts.
    std::vector<balloonStatus> balloons;
    Ref<storyBord_text> narationTxt;

    /// `who` is 1 for a balloon and 0 for narration. `balloonType` runs from "1_a" to "4_d":
    /// 1 and 2 speak, 3 and 4 shout, the even ones sit low, and the letter is the place across.
    void setContents(const std::string& text, SpriteRef picture, int who,
                     const std::string& balloonType);
    /// For the holder of the title page, whose one balloon is the title's ribbon.
    void setTitle(const std::string& text, SpriteRef picture) const;

private:
    void onCreate() override;
    void showPicture(SpriteRef picture) const;
    void chooseBalloon(const std::string& balloonType);

    Ref<Object> balloonObj;
    Ref<storyBord_text> txt;
    std::string currentBalloonType;
    float defaultBalloonTransfromY = 0;
};

}  // namespace poyorin
