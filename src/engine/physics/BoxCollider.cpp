/*
 * Keeps the collider registered with the physics state from its enabling to its disabling.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/Application.h"
#include "engine/physics/Physics.h"

namespace engine {

void BoxCollider::onEnable() {
    app().state<Physics>().add(*this);
}

void BoxCollider::onDisable() {
    app().state<Physics>().remove(*this);
}

}  // namespace engine
