/*
 * Drives the field camera with single finger events and whole pinches and checks where it comes to
 * rest. Each test first starts a game with a chosen moveAndZoom, on which the zoom limits depend.
 * The camera and its control are looked up afresh on each call, so the helpers work only while a
 * game is running. A finger may push the view past a limit; the camera settles back after the
 * release.
 */
#include "engine/graphics/Camera.h"
#include "field/camera/field_cameraDandP.h"
#include "support/GameTest.h"

namespace poyorin {
namespace {

using Kind = platform::InputEvent::Kind;

class CameraTest : public support::GameTest {
protected:
    static constexpr Vec2 middle{640, 400};

    void startOnField(int size) {
        startWith([size](saveData& save) { save.moveAndZoom = size; });
        wait(1);
    }

    static Camera& camera() { return *Camera::main(); }
    static field_cameraDandP& control() { return *camera().object().get<field_cameraDandP>(); }
    static Vec2 position() { return camera().object().position(); }

    void finger(int id, Kind kind, Vec2 point) {
        send({.kind = kind, .position = point, .pointer = id});
    }
};

TEST_F(CameraTest, APanOvershootsByTheMarginAndGlidesBack) {
    startOnField(0);
    const float edge = control().moveArea.right;
    finger(0, Kind::down, middle);
    finger(0, Kind::move, {100, middle.y});
    EXPECT_FLOAT_EQ(position().x, edge + control().moveBoundsRange);

    finger(0, Kind::up, {100, middle.y});
    // The first step after the release gives the starting point; the next one must glide back by
    // 0.1.
    step();
    const float before = position().x;
    step();
    EXPECT_NEAR(position().x, before - 0.1F, 1e-4);
    wait(1);
    EXPECT_FLOAT_EQ(position().x, edge);
}

TEST_F(CameraTest, ZoomSettlesWithinTheLimitsOfTheFieldSize) {
    startOnField(1);
    pinch(middle, 0.2F);
    wait(2);
    EXPECT_FLOAT_EQ(camera().orthographicSize, 10);
    const MoveArea zoomedOut = control().moveArea;

    pinch(middle, 4);
    wait(2);
    EXPECT_FLOAT_EQ(camera().orthographicSize, 4.5F);
    // The view is 10 - 4.5 = 5.5 smaller than before, so its centre may go 5.5 higher and 5.5 *
    // 1.778 = 9.779 further left.
    EXPECT_FLOAT_EQ(control().moveArea.top, zoomedOut.top + 5.5F);
    EXPECT_FLOAT_EQ(control().moveArea.left, zoomedOut.left - 5.5F * 1.778F);
}

TEST_F(CameraTest, FingersThatMeetLeaveTheZoomSound) {
    startOnField(0);
    finger(0, Kind::down, middle);
    finger(1, Kind::down, middle + Vec2{2, 0});
    // The gap runs 2, 0, 2, 8. At 0 there is no distance to form a zoom ratio from, which must not
    // spoil the size for later moves.
    for (const float gap : {0.0F, 2.0F, 8.0F}) finger(1, Kind::move, middle + Vec2{gap, 0});
    EXPECT_LT(camera().orthographicSize, control().minZoom);
    finger(1, Kind::up, middle + Vec2{8, 0});
    finger(0, Kind::up, middle);
    wait(1);
    EXPECT_FLOAT_EQ(camera().orthographicSize, control().minZoom);
}

TEST_F(CameraTest, APanGoesOnWithoutAJumpAfterAPinchAndAfterAControlIsLetGo) {
    startOnField(2);
    const auto expectSmoothPan = [this](Vec2 from) {
        // Read before the move: a pan without a jump keeps this world point under the finger.
        const Vec2 held = camera().screenToWorld(from);
        finger(1, Kind::move, from + Vec2{20, 0});
        EXPECT_LT(distance(camera().screenToWorld(from + Vec2{20, 0}), held), 1e-3);
    };
    finger(0, Kind::down, middle);
    finger(1, Kind::down, {740, 400});
    finger(1, Kind::move, {730, 400});
    finger(0, Kind::up, middle);
    expectSmoothPan({730, 400});

    control().tapAddChara(true);
    const Vec2 still = position();
    finger(1, Kind::move, {600, 300});
    EXPECT_EQ(position(), still);
    wait(0.2);
    expectSmoothPan({600, 300});
}

}  // namespace
}  // namespace poyorin
