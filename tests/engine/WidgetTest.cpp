#include "engine/graphics/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/Residency.h"
#include "engine/input/Input.h"
#include "engine/input/TapArea.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using Kind = platform::InputEvent::Kind;

constexpr Vec2 middle = screenSize / 2;

struct Tappable : Component, TapHandler {
    int taps = 0;
    void onTap() override { ++taps; }
};

/// Counts the textures that it makes, and tells which ones are drawn.
class CountingDisplay : public platform::Display {
public:
    int made = 0;
    std::vector<const platform::Texture*> drawn;

    float pixelScale() const override { return 1; }
    std::unique_ptr<platform::Texture> createTexture(const platform::Bitmap& /*bitmap*/) override {
        ++made;
        return std::make_unique<platform::Texture>();
    }
    void beginFrame(Color /*background*/) override {}
    void setClip(const Rect& /*clip*/) override {}
    void drawQuads(const platform::Texture* texture, std::span<const platform::Vertex> /*corners*/,
                   Color /*tint*/) override {
        drawn.push_back(texture);
    }
    platform::Bitmap capture() override { return {1, 1}; }
    void present() override {}
};

class WidgetTest : public support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        newObject().add<Camera>();
        canvas = makeCanvas(newObject("canvas"), 0).object();
    }

    Object& newButton(Object& parent, const std::string& name) {
        Object& object = parent.addChild(name).sized(100, 100);
        object.add<Button>().onClick.add(&object, [this, name] { clicked.push_back(name); });
        return object;
    }

    Ref<Object> canvas;
    std::vector<std::string> clicked;
};

TEST_F(WidgetTest, ATapGoesToTheTopmostWidgetAndOnlyThenToTheWorld) {
    Object& plate = newObject();
    plate.add<TapArea>(Vec2{1, 1});
    const auto& world = plate.add<Tappable>();
    Object& button = newButton(*canvas, "button");
    Object& backdrop = canvas->addChild("backdrop").stretched();
    backdrop.add<Fill>(Color{});

    tapAt(middle);
    EXPECT_TRUE(clicked.empty());
    backdrop.setActive(false);
    tapAt(middle);
    EXPECT_EQ(clicked.size(), 1U);
    EXPECT_EQ(world.taps, 0);
    button.setActive(false);
    tapAt(middle);
    EXPECT_EQ(world.taps, 1);

    send({Kind::down, middle});
    backdrop.setActive(true);
    send({Kind::up, middle});
    EXPECT_EQ(world.taps, 1) << "a dialog opened between press and release";
}

TEST_F(WidgetTest, ADragIsNoTapAndClicksWithinOneFrameAllCount) {
    newButton(*canvas, "button");
    drag(middle, middle + Vec2{30, 0});
    EXPECT_TRUE(clicked.empty());

    for (const Kind kind : {Kind::down, Kind::up, Kind::down, Kind::up})
        input().post({kind, middle});
    step(4);
    EXPECT_EQ(clicked.size(), 2U);
}

TEST_F(WidgetTest, AScrollViewClipsCoastsAndSpringsBack) {
    auto& view = canvas->addChild("view").sized(100, 200).add<ScrollView>();
    view.vertical = true;
    view.content = view.object().addChild("content").docked(anchor::topLeft);
    view.content->add<RowLayout>(0, RowLayout::Direction::down);
    for (int row = 0; row < 10; ++row) newButton(*view.content, "row" + std::to_string(row));
    step();
    EXPECT_FALSE(tapPoint(shown("row2")));

    drag(middle, middle + Vec2{0, 80}, true);
    ASSERT_TRUE(waitUntil([&] { return view.isAtRest(); }));
    EXPECT_GT(view.content->localPosition.y, 120);

    drag(middle, middle - Vec2{0, 350}, true);
    ASSERT_TRUE(waitUntil([&] { return view.isAtRest(); }));
    EXPECT_EQ(view.normalizedPosition().y, 0);

    tap("row9");
    EXPECT_THAT(clicked, ::testing::ElementsAre("row9"));
}

TEST_F(WidgetTest, TheWheelIsAPinchAboutThePointer) {
    send({Kind::wheel, {300, 200}, 0, 2});
    const auto spread = [] { return input().touches().at(1).position.x - 300; };
    const float before = spread();
    step(3);
    EXPECT_GT(spread(), before);
    EXPECT_TRUE(waitUntil([] { return input().touches().empty(); }, 1));
}

TEST_F(WidgetTest, TextWrapsShrinksToFitAndReadsOnlySizeTags) {
    auto& text = canvas->addChild("text").sized(400, 200).add<Text>("pancake", 30);
    const Vec2 word = text.preferredSize();
    text.text = "<size=60>pancake</size>";
    EXPECT_NEAR(text.preferredSize().x, 2 * word.x, 2);
    text.text = "<b>pancake</b>\xff";
    EXPECT_GT(text.preferredSize().x, 1.5F * word.x);

    text.text = "pancake pancake";
    text.object().sized(word.x + 5, 200);
    EXPECT_NEAR(text.preferredSize().y, 2 * word.y, 1);
    text.object().sized(word.x + 5, 1.6F * word.y);
    EXPECT_TRUE(text.isLegible());
    text.object().sized(word.x, word.y / 2);
    EXPECT_FALSE(text.isLegible());
}

TEST_F(WidgetTest, ATextPastTheFramesTimeComesLaterAndKeepsItsLastLookMeanwhile) {
    auto& text = canvas->addChild("text").sized(400, 100).add<Text>("pancake", 30);
    CountingDisplay display;
    const auto paint = [&](bool inTime) {
        const auto now = std::chrono::steady_clock::now();
        residency().deadline = inTime ? now + std::chrono::hours(1) : now - std::chrono::hours(1);
        display.drawn.clear();
        Painter painter(display);
        text.paint(painter, text.object().rect());
        residency().deadline.reset();
    };

    paint(false);
    EXPECT_EQ(display.made, 0);
    EXPECT_TRUE(display.drawn.empty());
    paint(true);
    EXPECT_EQ(display.made, 1);
    ASSERT_EQ(display.drawn.size(), 1U);
    const platform::Texture* first = display.drawn[0];

    text.text = "waffle";
    paint(false);
    EXPECT_EQ(display.made, 1);
    EXPECT_EQ(display.drawn, std::vector{first});
    paint(true);
    EXPECT_EQ(display.made, 2);
}

TEST_F(WidgetTest, AnAnimatorKeepsParametersWhileHiddenAndCallsAtTheEnd) {
    Object& bar = canvas->addChild("bar").hidden();
    auto& animator = bar.add<Animator>();
    int ends = 0;
    animator.onBool("open", true).moveX(bar, {{0, 0}, {1, 100}});
    animator.onTrigger("hop").moveY(bar, {{0, 0}, {1, 10}}).atEnd([&] { ++ends; });

    animator.setBool("open", true);
    animator.setTrigger("hop");
    bar.setActive(true);
    EXPECT_EQ(bar.localPosition, (Vec2{100, 0}));
    wait(3);
    EXPECT_EQ(bar.localPosition, (Vec2{100, 10}));
    EXPECT_EQ(ends, 1);
}

TEST_F(WidgetTest, LayoutsAnimationsAndBoundsTakeDegenerateSettingsInStride) {
    // A grid with no columns lays out in one, rather than dividing by nothing.
    Object& grid = canvas->addChild("grid");
    grid.add<GridLayout>(0, Vec2{10, 10}, Vec2{});
    for (int child = 0; child < 3; ++child) grid.addChild("cell");
    grid.get<GridLayout>()->arrange();
    EXPECT_EQ(grid.children().back()->localPosition.x, grid.children().front()->localPosition.x);

    // A track with no keys leaves its value as it was, while the rest of its clip plays.
    Object& bar = canvas->addChild("bar");
    bar.localPosition = {5, 5};
    bar.add<Animator>().onBool("open", true).moveX(bar, {}).moveY(bar, {{0, 7}});
    bar.get<Animator>()->setBool("open", true);
    step();
    EXPECT_EQ(bar.localPosition, (Vec2{5, 7}));

    // A widget outside any canvas has no place on the screen.
    Object& stray = newObject("stray").sized(10, 10);
    EXPECT_TRUE(Canvas::screenBounds(stray).isEmpty());
}

}  // namespace
