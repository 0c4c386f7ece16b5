#pragma once

#include "core/Game.h"
#include "core/enums.h"
#include "engine/graphics/Sprite.h"

namespace poyorin {

/// The short overlay with which a flyer starts.
class flyerAnime : public Component {
public:
    /// Names in the flyers' asset folder.
    std::vector<std::string> freeSprites;
    std::vector<std::string> buySprites;
    /// Seconds for each frame, and how many frames are shown in all.
    float animeSpeed = 0;
    int loopCount = 0;
    Ref<Image> freeRender;
    Ref<Image> buyRender;
    Ref<Object> blackBg;

    /// Plays the overlay or, with `isStart` false, takes it away.
    void startAnime(flyerType type, bool isStart);
    void allObjectVisible(bool isShow);
    /// Shows the image of this type only.
    void showSwitchObject(flyerType type);
    void objectVisible(flyerType type, bool isShow);
    void showSprite(flyerType type, SpriteRef sprite);

private:
    Image& imageOf(flyerType type) const;
    Routine play(flyerType type, std::vector<SpriteRef> frames);

    Routine playing_;
};

}  // namespace poyorin
