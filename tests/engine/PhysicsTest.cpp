/*
 * Checks which colliders notice each other, how often, and at what point of a frame. Sensors count
 * the calls they get. Still things are boxes of side 1 without a body, movers are boxes of side
 * 0.2 with one, so along an axis the two touch when their centres are 0.5 + 0.1 = 0.6 apart.
 */
#include "engine/physics/BoxCollider.h"
#include "platform/Display.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using ::testing::ElementsAre;

using Diary = std::vector<std::string>;

struct Sensor : Component, OverlapHandler, CollisionHandler {
    int overlaps = 0;
    int collisions = 0;
    bool hidesVisitors = false;
    // Not owned, and null when nothing is to be noted.
    Diary* diary = nullptr;

    void onOverlap(Object& other) override {
        ++overlaps;
        if (hidesVisitors) other.setActive(false);
        if (diary) diary->push_back("overlap");
    }
    void onCollision(Object& /*other*/) override { ++collisions; }
};

/// Notes what the game asks of it, and draws nothing.
class DiaryDisplay : public platform::Display {
public:
    explicit DiaryDisplay(Diary& diary) : diary_(diary) {}

    float pixelScale() const override { return 1; }
    std::unique_ptr<platform::Texture> createTexture(const platform::Bitmap& /*bitmap*/) override {
        return std::make_unique<platform::Texture>();
    }
    void beginFrame(Color /*background*/) override { diary_.push_back("begin"); }
    void setClip(const Rect& /*clip*/) override {}
    void drawQuads(const platform::Texture* /*texture*/,
                   std::span<const platform::Vertex> /*corners*/, Color /*tint*/) override {}
    platform::Bitmap capture() override { return {1, 1}; }
    void submit() override { diary_.push_back("submit"); }
    void present() override { diary_.push_back("present"); }

private:
    Diary& diary_;
};

class PhysicsTest : public support::EngineTest {
protected:
    static Sensor& newStill(Vec2 position, bool isTrigger) {
        Object& object = newObject().at(position);
        object.add<BoxCollider>(Vec2{1, 1}).isTrigger = isTrigger;
        return object.add<Sensor>();
    }

    // A kinematic mover is a trigger as well, a dynamic one is solid. Gravity is set for both, so
    // a kinematic one stays in place only because it is kinematic.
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
    // Lies exactly on the first trigger. Neither has a body, so they must not notice each other.
    newStill({0, 0}, true);
    Object& walker = newMover({3, 0}, true);
    wait(2);
    EXPECT_EQ(slot.overlaps, 0);

    // From 3 to the touching distance of 0.6 takes 120 frames of 0.02. The tolerance below allows
    // for three frames more or less.
    afterFrame = [&] { walker.localPosition.x -= 0.02F; };
    ASSERT_TRUE(waitUntil([&] { return slot.overlaps > 0; }));
    EXPECT_NEAR(walker.position().x, 0.6F, 0.06F);
}

TEST_F(PhysicsTest, ABodyMadeInsideATriggerIsNoticedAndMayBeRemovedByTheHandler) {
    Sensor& first = newStill({0, 0}, true);
    const Sensor& second = newStill({0, 0}, true);
    // The first handler hides the visitor, so the second trigger in the same place must not be
    // told of it any more.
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
    // One call for the landing, and no further ones while the coin lies there.
    EXPECT_EQ(floor.collisions, 1);
    // Half the floor's height plus half the coin's: 0.5 + 0.1.
    EXPECT_NEAR(coin.position().y, 0.6F, 0.03F);
}

TEST_F(PhysicsTest, APlayedFrameIsSetDrawingBeforeItsPhysicsAndShownAfterThem) {
    Diary diary;
    host.services.provide<platform::Display, DiaryDisplay>(diary);
    Sensor& slot = newStill({0, 0}, true);
    slot.diary = &diary;
    newMover({0, 0}, true);
    step();
    diary.clear();

    playFrame();
    // The drawing is submitted before the handler runs, so what a handler changes is seen in the
    // next frame at the earliest.
    EXPECT_THAT(diary, ElementsAre("begin", "submit", "overlap", "present"));
}

}  // namespace
