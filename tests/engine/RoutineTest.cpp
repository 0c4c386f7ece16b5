/*
 * Checks when coroutine routines tick, stop, go on and end once a component runs them. Small
 * coroutines write to the fixture's ticks and isDone through pointers; the tests move time on with
 * wait or waitUntil and then read these two. The first tick of a count falls inside run itself,
 * before time passes.
 */
#include "support/EngineTest.h"

namespace {

using namespace engine;

// Counts before it looks at the limit: with upTo 3 it waits after ticks 1 and 2, and ends at tick
// 3 without a wait.
Routine count(int* ticks, int upTo) {
    while (++*ticks < upTo) co_await seconds(1);
}

Routine waitFor(Routine other, bool* isDone) {
    co_await other;
    *isDone = true;
}

/// Waits for whatever routine `other` holds when the wait begins.
Routine waitForHeld(Routine* other, bool* isDone) {
    co_await *other;
    *isDone = true;
}

Routine countLettingGo(int* ticks, Routine* handle) {
    *handle = {};
    while (++*ticks < 3) co_await seconds(1);
}

class RoutineTest : public support::EngineTest {
protected:
    static Component& newOwner() { return newObject().add<Component>(); }

    int ticks = 0;
    bool isDone = false;
};

TEST_F(RoutineTest, KeepsExactTimeAndItsPlaceWhenStopped) {
    Component& owner = newOwner();
    const Routine routine = owner.run(count(&ticks, 200));
    owner.run(routine);
    EXPECT_EQ(ticks, 1);
    wait(100);
    EXPECT_EQ(ticks, 101);

    routine.stop();
    wait(5);
    EXPECT_EQ(ticks, 101);
    owner.run(routine);
    EXPECT_EQ(ticks, 102);
    wait(1);
    EXPECT_EQ(ticks, 103);
}

TEST_F(RoutineTest, MayStopItselfAndDropItsOwnHandle) {
    Routine self = every(1, [&] {
        // The exchange empties self first, and the temporary that it returns holds the handle
        // until stop is done.
        if (++ticks == 2) std::exchange(self, {}).stop();
    });
    newOwner().run(self);
    wait(5);
    EXPECT_EQ(ticks, 2);
}

TEST_F(RoutineTest, EndsForGoodWithItsOwner) {
    Component& hidden = newOwner();
    const Routine stopped = hidden.run(count(&ticks, 9));
    stopped.stop();
    hidden.object().setActive(false);
    hidden.object().setActive(true);
    // Its owner was switched off in the meantime, so this run must not take the count up again:
    // ticks stays 1.
    hidden.run(stopped);
    EXPECT_EQ(ticks, 1);

    Component& destroyed = newOwner();
    destroyed.run(every(1, [&] {
        ++ticks;
        destroyed.object().destroy();
    }));
    wait(5);
    EXPECT_EQ(ticks, 2);
}

TEST_F(RoutineTest, AWaiterGoesOnInTheFrameInWhichTheOtherEnds) {
    newOwner().run(waitFor(count(&ticks, 3), &isDone));
    ASSERT_TRUE(waitUntil([&] { return ticks == 3; }));
    EXPECT_TRUE(isDone);
}

TEST_F(RoutineTest, AWaiterWaitsForARoutineThatLetsGoOfItsHandle) {
    Routine counting;
    counting = countLettingGo(&ticks, &counting);
    newOwner().run(waitForHeld(&counting, &isDone));
    EXPECT_FALSE(isDone);
    ASSERT_TRUE(waitUntil([&] { return ticks == 3; }));
    EXPECT_TRUE(isDone);
}

TEST_F(RoutineTest, StoppingAWaiterLeavesTheOtherRunning) {
    // run hands back the waiter, so stop ends that one, while the count it awaited goes on to 3.
    newOwner().run(waitFor(count(&ticks, 3), &isDone)).stop();
    wait(5);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(isDone);
}

TEST_F(RoutineTest, AFailureEndsOnlyThatRoutine) {
    Component& owner = newOwner();
    owner.run(after(1, [] { throw std::runtime_error("broken"); }));
    owner.run(count(&ticks, 3));
    wait(3);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(host.log.takeErrors("broken"), 1);
}

}  // namespace
