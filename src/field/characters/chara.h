#pragma once

#include <deque>

#include "core/enums.h"
#include "core/util/Pool.h"
#include "engine/physics/BoxCollider.h"
#include "field/ground.h"
#include "field/paraparaAnime.h"

namespace poyorin {

struct chara_spritsContents;

/// A visitor. It wanders until a slot claims it, then walks where it is sent, and goes back to the
/// pool by deactivating itself.
class chara : public paraparaAnime, public Claimable, public CollisionHandler {
public:
    /// World units a second.
    static constexpr float walkSpeed = 1.2F;
    /// A point counts as reached from this near, which is more than the longest step.
    static constexpr float reach = 0.15F;

    Ref<BoxCollider> col;
    Ref<RigidBody> rigid;

    /// A slot has claimed it.
    bool isFocus = false;
    /// It no longer counts as being on the field, though it may still play.
    bool hasEaten = false;
    /// It is on its way out.
    bool startDestroy = false;

    /// Its kind: the row of the character tables.
    int CharaID() const { return charaID; }
    int Money() const;
    /// Tells it from others of its kind. Reading this claims the character.
    const std::string& MyID();
    void setMyID(std::string value) { myID = std::move(value); }
    const std::string& checkMyID() const { return myID; }
    bool isClaimed() const override { return isFocus; }

    /// Makes a pooled object a fresh, free character of this kind.
    void setCharaID(int kind);
    void init();
    /// Back to the pool.
    void destroyChara();
    /// From now on it is removed once it is well out of view.
    void outOfScreenDestroyChara();

    /// Walks through everything to `pos`, and on to the waypoints.
    void startMove(Vec2 pos);
    /// Drops its waypoints and sets out along a route that is not empty.
    void walk(const Route& route);
    void stopMove();
    bool isWalking() const { return targetPos != noTarget; }
    const std::deque<Vec2>& TargetPosPool() const { return targetPosPool; }
    void addNextPosition(Vec2 pos) { targetPosPool.push_back(pos); }
    void clearAllNextPosition() { targetPosPool.clear(); }
    /// Replaces the last point of the way.
    void clearNextLastAndAddPosition(Vec2 pos);

    void autoMove();
    void stopAutoMove() { wandering_.stop(); }
    /// It has been put straight onto a slot, and must not be pushed off.
    void loadingInit() { rigid->isKinematic = true; }

    void startAnime(charaMoveState state);
    void stopAnime();
    void changeSprite(std::string_view sortingLayer);
    void setLayer(int sortingOrder);
    int getLayer() const;

private:
    static constexpr Vec2 noTarget{};

    void onCreate() override { myID = std::to_string(object().instanceId()); }
    void onEnable() override;
    void onDisable() override;
    void onCollision(Object& other) override;

    const chara_spritsContents& looks() const;
    void takeStep();
    Routine wander();
    Routine leaveWhenUnseen();

    int charaID = 0;
    std::string myID;
    Vec2 targetPos;
    std::deque<Vec2> targetPosPool;
    /// It wanders, and a bump would make it pause.
    bool waitingAnime = false;
    Routine wandering_;
    Routine leaving_;
};

}  // namespace poyorin
