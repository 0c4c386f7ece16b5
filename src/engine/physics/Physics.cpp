/*
 * Couples the colliders to a Box2D world. Each step hands the game's moves, filters and forces to
 * the bodies, advances the world, then writes the simulated positions back to the objects.
 * Contacts are logged while the world runs, overlaps are searched afterwards, and both are
 * delivered last. Each entry remembers the position it last saw, which tells a move by the game
 * from one by the simulation.
 */
#include "engine/physics/Physics.h"

#include <box2d/box2d.h>

#include <utility>

namespace engine {
namespace {

struct Meeting {
    Ref<BoxCollider> collider;
    Ref<BoxCollider> other;
};

BoxCollider* colliderOf(b2Fixture* fixture) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): Box2D keeps user data as an integer.
    return reinterpret_cast<BoxCollider*>(fixture->GetUserData().pointer);
}

class CollisionLog : public b2ContactListener {
public:
    std::vector<Meeting> meetings;

    // Runs inside `Step`, while the world is locked against changes, so it only records. Each
    // contact is logged both ways round, so that the handlers of both objects hear of it.
    void BeginContact(b2Contact* contact) override {
        BoxCollider* a = colliderOf(contact->GetFixtureA());
        BoxCollider* b = colliderOf(contact->GetFixtureB());
        meetings.push_back({a, b});
        meetings.push_back({b, a});
    }
};

/// Box2D reports nothing between a kinematic and a static body, so triggers look for themselves.
class OverlapSearch : public b2QueryCallback {
public:
    std::vector<Meeting> meetings;

    void search(const b2World& world, b2Fixture* trigger) {
        trigger_ = trigger;
        world.QueryAABB(this, trigger->GetAABB(0));
    }

    // The query goes by bounding boxes that Box2D keeps slightly enlarged, hence the exact test of
    // the shapes. Returning true goes on to the next candidate.
    bool ReportFixture(b2Fixture* other) override {
        if (other != trigger_ && other->GetBody()->GetType() != b2_staticBody &&
            b2TestOverlap(trigger_->GetShape(), 0, other->GetShape(), 0,
                          trigger_->GetBody()->GetTransform(), other->GetBody()->GetTransform())) {
            meetings.push_back({colliderOf(trigger_), colliderOf(other)});
        }
        return true;
    }

private:
    b2Fixture* trigger_ = nullptr;
};

template <class Handler>
void deliver(const std::vector<Meeting>& meetings, void (Handler::*message)(Object&)) {
    for (const auto& [collider, other] : meetings) {
        // An earlier handler may have taken either of them out of the world.
        if (!collider || !collider->isLive() || !other || !other->isLive()) continue;
        if (auto* handler = collider->object().template get<Handler>()) {
            Object& object = other->object();
            guarded(collider->object().name, [&] { (handler->*message)(object); });
        }
    }
}

// Box2D lets two fixtures touch only if each mask has a bit of the other's category. Layers 2 with
// meets 1 touches layers 1 with meets 3, but not layers 1 with meets 1. A trigger's mask of 0
// rules out every contact.
b2Filter filterFor(const BoxCollider& collider) {
    b2Filter filter;
    filter.categoryBits = collider.layers;
    filter.maskBits = collider.isTrigger ? 0 : collider.meets;
    return filter;
}

}  // namespace

struct Physics::Body {
    BoxCollider* collider = nullptr;
    /// Made at the first step, when the collider's object has all its components and its place.
    b2Body* body = nullptr;
    Ref<RigidBody> rigid;
    bool watchesOverlaps = false;
    /// Where the object was last seen, to tell when the game has moved it.
    Vec2 position;
};

struct Physics::Simulation {
    // Declared before the world, which points to it, so that it is destroyed after it. `step`
    // unpacks these members by position, so their order matters there too.
    CollisionLog collisions;
    b2World world{{0, -9.81F}};
    std::vector<Body> bodies;

    void create(Body& entry) {
        const BoxCollider& collider = *entry.collider;
        entry.rigid = collider.object().get<RigidBody>();
        entry.watchesOverlaps = collider.object().get<OverlapHandler>() != nullptr;
        entry.position = collider.object().position();

        b2BodyDef body;
        body.position = {entry.position.x, entry.position.y};
        body.fixedRotation = true;
        body.allowSleep = false;
        entry.body = world.CreateBody(&body);

        b2PolygonShape box;
        box.SetAsBox(collider.size.x / 2, collider.size.y / 2,
                     {collider.offset.x, collider.offset.y}, 0);
        b2FixtureDef fixture;
        fixture.shape = &box;
        // Gives the body its mass of 1: a 2 by 4 box has a density of 1/8 over an area of 8. Both
        // sides must be above zero.
        fixture.density = 1 / (collider.size.x * collider.size.y);
        fixture.restitution = entry.rigid ? entry.rigid->bounciness : 0;
        fixture.filter = filterFor(collider);
        fixture.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
        entry.body->CreateFixture(&fixture);
    }
};

Physics::Physics() : simulation_(std::make_unique<Simulation>()) {
    simulation_->world.SetContactListener(&simulation_->collisions);
    simulation_->world.SetContinuousPhysics(false);
}

Physics::~Physics() = default;

void Physics::add(BoxCollider& collider) {
    simulation_->bodies.emplace_back().collider = &collider;
}

void Physics::remove(BoxCollider& collider) {
    auto& bodies = simulation_->bodies;
    const auto found = std::ranges::find(bodies, &collider, &Body::collider);
    if (found->body) simulation_->world.DestroyBody(found->body);
    bodies.erase(found);
}

void Physics::push(Body& entry, float duration) {
    // A force acts for this long whatever the frame rate.
    constexpr float forceDuration = 0.02F;
    b2Body& body = *entry.body;
    const Vec2 position = entry.collider->object().position();
    if (position != std::exchange(entry.position, position)) {
        body.SetTransform({position.x, position.y}, 0);
    }

    b2Fixture& fixture = *body.GetFixtureList();
    const b2Filter filter = filterFor(*entry.collider);
    if (filter.maskBits != fixture.GetFilterData().maskBits) fixture.SetFilterData(filter);

    if (!entry.rigid) return;
    RigidBody& rigid = *entry.rigid;
    body.SetType(rigid.isKinematic ? b2_kinematicBody : b2_dynamicBody);
    body.SetGravityScale(rigid.gravityScale);
    body.SetLinearDamping(rigid.damping);
    // Emptied here, so a force lasts for one step. The speed gained does not depend on the step's
    // length: a force of 10 becomes 20 in a step of 0.01 and 5 in one of 0.04, which adds 0.2
    // either way before damping.
    const Vec2 force = std::exchange(rigid.force_, {}) * (forceDuration / duration);
    body.ApplyForceToCenter({force.x, force.y}, true);
    // Otherwise a body switched from dynamic to kinematic would drift on at its old speed.
    if (rigid.isKinematic) body.SetLinearVelocity({0, 0});
}

void Physics::step(float duration) {
    auto& [collisions, world, bodies] = *simulation_;
    if (bodies.empty() || duration <= 0) return;
    for (Body& entry : bodies) {
        if (!entry.body) simulation_->create(entry);
        push(entry, duration);
    }
    world.Step(duration, 4, 2);

    OverlapSearch overlaps;
    for (Body& entry : bodies) {
        const Vec2 simulated{entry.body->GetPosition().x, entry.body->GetPosition().y};
        if (simulated != entry.position) {
            entry.collider->object().setPosition(simulated);
            // Read back rather than copied from `simulated`: the way through the parent's
            // transform may round, and the difference would pass for a move by the game at the
            // next step.
            entry.position = entry.collider->object().position();
        }
        if (entry.watchesOverlaps && entry.collider->isTrigger) {
            overlaps.search(world, entry.body->GetFixtureList());
        }
    }
    // Handlers wait until both loops over `bodies` are done, since disabling a collider erases its
    // entry.
    deliver(std::exchange(collisions.meetings, {}), &CollisionHandler::onCollision);
    deliver(overlaps.meetings, &OverlapHandler::onOverlap);
}

}  // namespace engine
