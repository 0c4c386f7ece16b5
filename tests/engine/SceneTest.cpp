/*
 * Checks the life of objects and components, frame order, handles, scene loading, events, time and
 * positions. Witness and Ticker components write a line to a shared diary from their callbacks,
 * and the tests compare its lines in order. Taking the diary empties it, so a test takes it before
 * the part that it wants to look at alone.
 */
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using support::EngineTest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Diary = std::vector<std::string>;

class Witness : public Component {
public:
    explicit Witness(std::shared_ptr<Diary> diary) : diary_(std::move(diary)) {}

private:
    void note(const char* what) { diary_->push_back(object().name + " " + what); }
    void onCreate() override { note("created"); }
    void onEnable() override { note("enabled"); }
    void onStart() override { note("started"); }
    void onDisable() override { note("disabled"); }
    void onDestroy() override { note("destroyed"); }

    // Shared with the fixture, so that a component that outlives the fixture's own pointer can
    // still write its last notes.
    std::shared_ptr<Diary> diary_;
};

// A type of its own, so that runFirst can name it and put it ahead of plain witnesses.
class EarlyWitness : public Witness {
    using Witness::Witness;
};

/// Notes each part of its frames, or only the late one.
class Ticker : public Component {
public:
    explicit Ticker(std::shared_ptr<Diary> diary) : diary_(std::move(diary)) {}

protected:
    void onLateUpdate() override { diary_->push_back(object().name + " late"); }

    std::shared_ptr<Diary> diary_;
};

class FullTicker : public Ticker {
    using Ticker::Ticker;
    void onUpdate() override { diary_->push_back(object().name + " update"); }
};

class SceneTest : public EngineTest {
protected:
    Diary takeDiary() { return std::exchange(*diary, {}); }

    std::shared_ptr<Diary> diary = std::make_shared<Diary>();
};

TEST_F(SceneTest, ATreeIsCreatedOnceItIsBuiltAndStartsBeforeItsFirstFrame) {
    Object& root = instantiate([&](Object& tree) {
        tree.addChild("a").add<Witness>(diary);
        tree.addChild("hidden").hidden().add<Witness>(diary);
        tree.addChild("b").add<EarlyWitness>(diary);
        // Puts b ahead of a, though a was added first; the order holds for creating, enabling and
        // starting.
        runFirst<EarlyWitness>(Phase::create, tree);
        EXPECT_THAT(*diary, IsEmpty());
    });
    EXPECT_THAT(takeDiary(), ElementsAre("b created", "b enabled", "a created", "a enabled"));
    step(2);
    EXPECT_THAT(takeDiary(), ElementsAre("b started", "a started"));

    // Until now the hidden child has left no note at all, not even that it was created.
    root.find("hidden")->setActive(true);
    root.find("a")->setActive(false);
    // Switching a off and on again notes that it was disabled and enabled, but it does not start a
    // second time.
    root.find("a")->setActive(true);
    step();
    EXPECT_THAT(takeDiary(), ElementsAre("hidden created", "hidden enabled", "a disabled",
                                         "a enabled", "hidden started"));
}

TEST_F(SceneTest, EachFrameCallsWhatAComponentOverridesInTheOrderItWasEnabled) {
    Object& both = newObject("both");
    both.add<FullTicker>(diary);
    Object& late = newObject("late");
    late.add<Ticker>(diary);
    newObject("idle").add<Witness>(diary);
    step();
    takeDiary();

    for (int frame = 0; frame < 2; ++frame) {
        step();
        // All updates come before the late ones, and the idle witness, which overrides neither,
        // adds no line.
        EXPECT_THAT(takeDiary(), ElementsAre("both update", "both late", "late late"));
    }

    both.setActive(false);
    late.setActive(false);
    step();
    // Enabled in the opposite order this time, so the late lines change places.
    late.setActive(true);
    both.setActive(true);
    takeDiary();
    step();
    EXPECT_THAT(takeDiary(), ElementsAre("both update", "late late", "both late"));
}

TEST_F(SceneTest, AHandleReadsNullAfterDestructionEvenWhenItsSlotIsUsedAgain) {
    const Ref<Object> object = newObject("doomed").tagged("wanted");
    const Ref<Witness> witness = object->add<Witness>(diary);
    takeDiary();

    object->destroy();
    // Destruction waits for the step below, but the search by tag already passes the object over.
    EXPECT_TRUE(witness) << "freed only at the end of the frame";
    EXPECT_EQ(findWithTag("wanted"), nullptr);
    step();
    EXPECT_THAT(takeDiary(), ElementsAre("doomed disabled", "doomed destroyed"));

    // A new object and witness may take the freed places; the old handles must still read null.
    newObject().add<Witness>(diary);
    EXPECT_FALSE(object);
    EXPECT_FALSE(witness);
    EXPECT_THROW(object->destroy(), std::logic_error);
}

TEST_F(SceneTest, AnAsynchronousLoadReplacesAllButPersistentObjects) {
    app().scenes().add("next", [&](Object& scene) { scene.add<Witness>(diary); }, {"ui/digit"});
    const Ref<Object> ordinary = newObject();
    const Ref<Object> kept = newObject();
    kept->keepAcrossScenes();

    const auto load = app().scenes().loadAsync("next");
    step();
    EXPECT_GT(load->progress, 0);
    EXPECT_TRUE(ordinary);
    ASSERT_TRUE(waitUntil([&] { return load->isDone(); }));
    EXPECT_FALSE(ordinary);
    EXPECT_TRUE(kept);
    EXPECT_EQ(app().scenes().activeName(), "next");
    EXPECT_THAT(*diary, ElementsAre("next created", "next enabled", "next started"));
}

TEST_F(SceneTest, AnEventRunsOverASnapshotAndDropsListenersWithoutAnOwner) {
    Event<int> event;
    Object& first = newObject();
    Object& second = newObject();
    // Held by the test itself, so that a listener can destroy it in the middle of a call.
    auto third = std::make_unique<Entity>();
    std::vector<int> heard;
    event.add(&first, [&](int n) {
        heard.push_back(n + 1);
        event.remove(&second);
        third.reset();
    });
    event.add(&second, [&](int n) { heard.push_back(n + 2); });
    event.add(third.get(), [&](int n) { heard.push_back(n + 3); });

    // The first listener notes 11, removes the second and destroys the third's owner. The second
    // is in the snapshot and still notes 12; the third is passed over. The call with 20 then
    // reaches the first alone, which notes 21.
    event(10);
    event(20);
    EXPECT_THAT(heard, ElementsAre(11, 12, 21));
}

TEST_F(SceneTest, ALongFrameAndTimeInTheBackgroundDoNotCount) {
    // The frame of 3 adds 0.05 to the time, and the 100 spent away add nothing.
    app().step(3);
    away(100);
    EXPECT_NEAR(app().time(), 0.05, 1e-6);
}

TEST_F(SceneTest, APlaceWorkedOutWhileTheSceneStoodStillIsNotKeptOnceItMoves) {
    Object& parent = newObject("parent").at(1, 0);
    Object& child = parent.addChild("child").at(0, 2);
    parent.scale = {2, 2};
    {
        const StillScene still;
        // The child's (0, 2) is scaled by the parent to (0, 4) and moved by (1, 0) to (1, 4). It
        // is asked for twice so that the second answer may come from a kept one.
        EXPECT_EQ(child.position(), (Vec2{1, 4}));
        EXPECT_EQ(child.position(), (Vec2{1, 4}));
    }
    parent.at(3, 0);
    EXPECT_EQ(child.position(), (Vec2{3, 4}));
    {
        const StillScene still;
        EXPECT_EQ(child.position(), (Vec2{3, 4}));
    }
}

}  // namespace
