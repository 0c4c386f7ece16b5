#pragma once

#include <cstdint>

#include "engine/scene/Object.h"

namespace engine {

/// Hears, every frame, of each moving body that overlaps its object's trigger.
class OverlapHandler {
public:
    virtual ~OverlapHandler() = default;
    virtual void onOverlap(Object& other) = 0;
};

/// Hears when its object's solid collider begins to touch another.
class CollisionHandler {
public:
    virtual ~CollisionHandler() = default;
    virtual void onCollision(Object& other) = 0;
};

/// Lets the collider of its object move. A dynamic body falls and is pushed about; a kinematic one
/// goes only where its object is put. Bodies never turn and have a mass of 1.
class RigidBody : public Component {
public:
    bool isKinematic = false;
    float gravityScale = 0;
    float damping = 0;
    float bounciness = 0;

    /// Pushes during the next step.
    void addForce(Vec2 force) { force_ += force; }

private:
    friend class Physics;
    Vec2 force_;
};

/// A box in world units, unaffected by its object's scale. Without a `RigidBody` it stands still.
class BoxCollider : public Component {
public:
    explicit BoxCollider(Vec2 boxSize, Vec2 boxOffset = {}) : size(boxSize), offset(boxOffset) {}

    /// These two are read when the collider is enabled.
    Vec2 size;
    Vec2 offset;
    /// A trigger stops nothing.
    bool isTrigger = false;
    /// Two solid colliders meet when each one's `meets` has a bit of the other's `layers`.
    std::uint16_t layers = 1;
    std::uint16_t meets = 0xffff;

private:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
