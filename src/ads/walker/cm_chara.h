#pragma once

#include <deque>

#include "core/Game.h"
#include "engine/graphics/Sprite.h"

namespace poyorin {

/// The body of the promotion walker, with another app's icon on its sign.
class cm_chara : public Component {
public:
    /// It has walked off the screen.
    Event<> finishMoveEvent;
    Ref<SpriteRenderer> render;
    Ref<SpriteRenderer> iconRender;
    /// The longer side of the icon in world units, whatever size the server sends.
    float iconSize = 1;

    void init() { changeSprite("under"); }
    void init(SpriteRef charaSprite, SpriteRef iconSprite);
    void changeSprite(const std::string& layer);

    /// Ignored while it has no picture.
    void startMove(Vec2 point);
    void stopMove();
    void addNextPosition(Vec2 point) { targetPosPool.push_back(point); }
    void clearNextPosition() { targetPosPool.clear(); }
    /// It waddles by being mirrored.
    void startAnime();
    void stopAnime() { waddle_.stop(); }

    /// Begins to look out for having left the screen.
    void outOfScreenDestroyChara();
    /// Stops, drops the pictures and hides.
    void destroyChara();

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    void myUpdate();
    void takeNextWaypoint();
    Routine waddle();
    Routine watchForExit();

    /// (0, 0) for none.
    Vec2 targetPos;
    std::deque<Vec2> targetPosPool;
    bool isSetFirstTimePos = false;
    Routine waddle_;
    Routine exitWatch_;
};

}  // namespace poyorin
