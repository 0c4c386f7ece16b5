/*
 * Queues comments on the ticker and checks when a line starts, which lane it takes and which
 * colours it gets. The fixture builds the comment scene, hides the commentManager's object and
 * keeps the nikonikoText, which the tests feed through say(). Results are read from running(), so
 * an index in a test is a place in that list of live lines.
 */
#include "engine/input/Input.h"
#include "engine/widgets/Text.h"
#include "scenes/comments/Comments.h"
#include "support/EngineTest.h"
#include "ui/comments/commentManager.h"
#include "ui/comments/nikonikoText.h"

namespace poyorin {
namespace {

using testing::ElementsAre;

class TickerTest : public support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        const Object& built = instantiate([](Object& root) {
            buildComments(root);
            root.getBelow<commentManager>()->object().hidden();
        });
        ticker = built.getBelow<nikonikoText>();
    }

    void say(const std::string& text, Color color = {}) {
        ticker->setAndShow(text, nullptr, color);
    }

    std::vector<Ref<Text>> running() const {
        auto texts = ticker->object().getAllBelow<Text>();
        // Finished lines stay among the children for reuse, so a line counts as running only while
        // it is live.
        std::erase_if(texts, [](const auto& text) { return !text->isLive(); });
        return texts;
    }

    /// How far the newest line travels before another joins it.
    double leadOverNext() {
        const auto count = running().size();
        const double start = app().time();
        EXPECT_TRUE(waitUntil([&] { return running().size() > count; }));
        // Lines travel 100 units a second, so 0.6 seconds between two starts gives a lead of 60.
        return (app().time() - start) * 100;
    }

    Ref<nikonikoText> ticker;
};

TEST_F(TickerTest, CommentsFollowEachOtherThroughThreeLanes) {
    const std::string lengthy(32, 'W');
    for (const std::string& text :
         {std::string("Short"), lengthy, std::string("a"), std::string("b")}) {
        say(text);
    }
    ASSERT_EQ(running().size(), 1);
    // The first lead is half the line's width plus a gap of 60, the next one the whole width plus
    // 60. The tolerance of 4 equals 0.04 seconds of travel.
    EXPECT_NEAR(leadOverNext(), 60 + running()[0]->preferredSize().x / 2, 4);
    const float width = running()[1]->preferredSize().x;
    EXPECT_NEAR(leadOverNext(), 60 + width, 4);
    leadOverNext();

    std::vector<float> drops;
    for (const auto& text : running()) {
        drops.push_back(running()[0]->object().position().y - text->object().position().y);
    }
    // Lanes lie 144 apart, and the fourth line is back in the first lane.
    EXPECT_THAT(drops, ElementsAre(0, 144, 288, 0));
    EXPECT_EQ(Input::objectAt(screenSize / 2 + running()[1]->object().position()), nullptr);
}

TEST_F(TickerTest, StartsAtOnceWhenNothingWaitsAndReusesItsLines) {
    say("one");
    wait(2);
    say("two");
    EXPECT_EQ(running().size(), 2);

    wait(13);
    EXPECT_EQ(running().size(), 1);
    say("three");
    EXPECT_EQ(ticker->object().children().size(), 2);
    // The newest line comes first because it took over the object of the finished one, which also
    // keeps the child count at 2.
    EXPECT_EQ(running().at(0)->text, "three");
    EXPECT_GT(running()[0]->object().position().x, screenSize.x / 2);
}

TEST_F(TickerTest, SwitchingOffDropsEverything) {
    say("running");
    say("waiting");
    ticker->setActive(false);
    say("refused");
    EXPECT_THAT(running(), testing::IsEmpty());

    ticker->setActive(true);
    say("new");
    // Long enough for a leftover of the old queue to show itself beside the new line.
    wait(5);
    ASSERT_EQ(running().size(), 1);
    EXPECT_EQ(running()[0]->text, "new");
}

TEST_F(TickerTest, KeepsBlackAndClearTextReadable) {
    say("black", Color::hex(0));
    wait(2);
    say("clear", Color::hex(0, 0));
    EXPECT_EQ(running().at(0)->outlineColor, Color::hex(0xffffff));
    EXPECT_EQ(running().at(1)->color, Color::hex(0xffffff));
    // Clear text is turned white, so a white outline would make it vanish again.
    EXPECT_NE(running()[1]->outlineColor, Color::hex(0xffffff));
}

}  // namespace
}  // namespace poyorin
