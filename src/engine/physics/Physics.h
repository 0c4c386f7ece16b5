#pragma once

#include <memory>

#include "engine/physics/BoxCollider.h"

namespace engine {

/// Keeps a Box2D world in step with the colliders. Handlers are called outside the simulation, so
/// they may change any body.
class Physics {
public:
    Physics();
    ~Physics();

    void add(BoxCollider& collider);
    void remove(BoxCollider& collider);
    void step(float duration);

private:
    struct Body;
    struct Simulation;

    static void push(Body& body, float duration);

    std::unique_ptr<Simulation> simulation_;
};

}  // namespace engine
