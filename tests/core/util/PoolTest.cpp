/*
 * Checks which idle objects a pool hands out again and which it destroys when it holds too many.
 * Each test starts with five objects taken from a pool at (5, 5).
 */
#include "core/util/Pool.h"
#include "support/EngineTest.h"

namespace poyorin {
namespace {

struct Guest : Component, Claimable {
    bool claimed = false;
    bool isClaimed() const override { return claimed; }
};

class PoolTest : public support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        pool = newObject().at(5, 5).add<Pool>();
        pool->setObjectPool([](Object& object) { object.add<Guest>(); }, pool->object());
        for (int i = 0; i < 5; ++i) made.emplace_back(pool->GetInstance());
    }

    Ref<Pool> pool;
    std::vector<Ref<Object>> made;
};

TEST_F(PoolTest, HandsOutTheFirstIdleObjectThatIsNotClaimed) {
    // The pool's own place is not passed on to its objects.
    EXPECT_EQ(made[0]->position(), (Vec2{0, 0}));
    pool->disableAllInstance(3);
    made[0]->get<Guest>()->claimed = true;
    made[1]->destroy();
    // The first is claimed and the second destroyed, so the third is the first that qualifies. The
    // next call finds none and makes a new object.
    EXPECT_EQ(&pool->GetInstance(), made[2].get());
    EXPECT_TRUE(made[2]->isActive());
    EXPECT_THAT(made, ::testing::Not(::testing::Contains(Ref<Object>(&pool->GetInstance()))));
}

TEST_F(PoolTest, TrimsIdleObjectsDownToTheKeptCount) {
    pool->prepareCount = 3;
    pool->setInterval(0);
    pool->disableAllInstance(0);
    made[0]->get<Guest>()->claimed = true;
    wait(3);
    EXPECT_TRUE(made[1]);

    pool->setInterval(5);
    step();
    // Two of five go to reach the kept count of 3, and the claimed first one is passed over.
    EXPECT_TRUE(made[0] && made[3] && made[4]);
    EXPECT_FALSE(made[1] || made[2]);
}

TEST_F(PoolTest, AnObjectUnderAHiddenParentIsInUseButMayBeTrimmed) {
    Object& box = newObject("box");
    const Ref<Object> underBox = pool->GetInstance(box);
    box.setActive(false);
    // Active itself but hidden by its parent, it is not handed out again, yet trimming destroys
    // it.
    ASSERT_TRUE(underBox->isActiveSelf());

    const Ref<Object> fresh = pool->GetInstance();
    EXPECT_NE(fresh, underBox);
    pool->RemoveObject(0);
    step();
    EXPECT_FALSE(underBox);
    EXPECT_TRUE(fresh && made[0] && made[4]);
}

}  // namespace
}  // namespace poyorin
