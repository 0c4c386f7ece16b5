#pragma once

#include "core/Game.h"
#include "engine/graphics/Sprite.h"

namespace poyorin {

/// Shows, beside the call button, who has just been called.
class miniObj_clickAddChara : public Component {
public:
    /// Its first sprite sets the scale for all the others.
    Ref<Image> render;
    Ref<Object> newObj;
    /// With the trigger "showAnime".
    Ref<Animator> anim;

    void setCharaID(int charaID, bool isNew);
    void finishAnime() { newObj->setActive(false); }

private:
    struct charaCache {
        int charaID = -1;
        std::vector<SpriteRef> sprite;
    };

    void onCreate() override;
    void loadFrames(int charaID);

    Vec2 defaultSpriteSize;
    float defaultSpriteBoundsX = 1;
    charaCache cacheObj;
    Routine walk_;
};

}  // namespace poyorin
