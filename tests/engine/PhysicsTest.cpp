#include "engine/physics/BoxCollider.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;

struct Sensor : Component, OverlapHandler, CollisionHandler {
    int overlaps = 0;
    int collisions = 0;
    bool hidesVisitors = false;

    void onOverlap(Object& other) override {
        ++overlaps;
        if (hidesVisitors) other.setActive(false);
    }
    void onCollision(Object& /*other*/) override { ++collisions; }
};

class PhysicsTest : public support::EngineTest {
protected:
    static Sensor& newStill(Vec2 position, bool isTrigger) {
        Object& object = newObject().at(position);
        object.add<BoxCollider>(Vec2{1, 1}).isTrigger = isTrigger;
        return object.add<Sensor>();
    }

    static Object& newMover(Vec2 position, bool isKinematic) {
        Object& object = newObject().at(position);
        object.add<BoxCollider>(Vec2{0.2F, 0.2F}).isTrigger = isKinematic;
        auto& body = object.add<RigidBody>();
        body.isKinematic = isKinematic;
        body.gravityScale = 1;
        return object;
    }
};

TEST_F(PhysicsTest, AStaticTriggerNoticesAKinematicBodyThatWalksIn) {
    const Sensor& slot = newStill({0, 0}, true);
    newStill({0, 0}, true);
    Object& walker = newMover({3, 0}, true);
    wait(2);
    EXPECT_EQ(slot.overlaps, 0);

    afterFrame = [&] { walker.localPosition.x -= 0.02F; };
    ASSERT_TRUE(waitUntil([&] { return slot.overlaps > 0; }));
    EXPECT_NEAR(walker.position().x, 0.6F, 0.06F);
}

TEST_F(PhysicsTest, ABodyMadeInsideATriggerIsNoticedAndMayBeRemovedByTheHandler) {
    Sensor& first = newStill({0, 0}, true);
    const Sensor& second = newStill({0, 0}, true);
    first.hidesVisitors = true;
    step();
    newMover({0, 0}, true);
    step(3);
    EXPECT_EQ(first.overlaps, 1);
    EXPECT_EQ(second.overlaps, 0);
}

TEST_F(PhysicsTest, ADynamicBodyFallsThroughTriggersAndRestsOnASolid) {
    newStill({0, 1.5F}, true);
    const Sensor& floor = newStill({0, 0}, false);
    const Object& coin = newMover({0, 2.5F}, false);
    wait(2);
    EXPECT_EQ(floor.collisions, 1);
    EXPECT_NEAR(coin.position().y, 0.6F, 0.03F);
}

}  // namespace
