/*
 * Checks widgets from tap to drawing: who gets a tap, how views scroll, how texts wrap, shrink and
 * are cut, and what odd sizes and scales lead to. Input is sent to the engine and its effects are
 * read from the widgets. Drawing goes to a CountingDisplay instead of a screen, and text goes
 * through a CheckingTypesetter that records what it is asked before it passes it on to Pango. The
 * later fixtures build on each other: one puts that typesetter in place, and two more draw with it
 * or read its records.
 */
#include <fmt/ranges.h>

#include <cmath>
#include <limits>
#include <ostream>

#include "engine/graphics/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/Residency.h"
#include "engine/graphics/Sprite.h"
#include "engine/input/Input.h"
#include "engine/input/TapArea.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "platform/desktop/PangoTypesetter.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using Kind = platform::InputEvent::Kind;
using testing::ElementsAre;
using testing::SizeIs;

constexpr Vec2 middle = screenSize / 2;

// Sits beside a TapArea on an object in the world and counts the taps that get past the widgets.
struct Tappable : Component, TapHandler {
    int taps = 0;
    void onTap() override { ++taps; }
};

/// Counts the textures that it makes, and tells which ones are drawn.
class CountingDisplay : public platform::Display {
public:
    int made = 0;
    /// The pixels across and down of the last bitmap made into a texture.
    Vec2 lastMade;
    // Pointers to compare, not to own: the textures belong to whoever called createTexture.
    std::vector<const platform::Texture*> drawn;
    float scale = 1;

    float pixelScale() const override { return scale; }
    std::unique_ptr<platform::Texture> createTexture(const platform::Bitmap& bitmap) override {
        ++made;
        lastMade = {float(bitmap.width), float(bitmap.height)};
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
    // The base set-up comes first, as the camera and the canvas below are made with its newObject.
    void SetUp() override {
        EngineTest::SetUp();
        newObject().add<Camera>();
        canvas = makeCanvas(newObject("canvas"), 0).object();
    }

    // The handler keeps its own copy of the name, because the caller may pass a temporary such as
    // "row3". It is registered under the button's object and writes to the fixture's clicked list.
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
    // Added after the button, so it lies on top. It has no handler, yet it takes the tap: neither
    // the button nor the world hears of it.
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

    // The press lands on the world, but the backdrop covers it before the release, so no tap comes
    // of it.
    send({Kind::down, middle});
    backdrop.setActive(true);
    send({Kind::up, middle});
    EXPECT_EQ(world.taps, 1) << "a dialog opened between press and release";
}

TEST_F(WidgetTest, ADragIsNoTapAndClicksWithinOneFrameAllCount) {
    newButton(*canvas, "button");
    drag(middle, middle + Vec2{30, 0});
    EXPECT_TRUE(clicked.empty());

    // The four events are posted with no step between them, so that they wait together; both pairs
    // of press and release must come out as clicks.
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
    // Ten rows of 100 make a content of 1000 in a view of 200. The first two fill the view, so
    // row2, which begins 200 below the top, has no point to tap.
    for (int row = 0; row < 10; ++row) newButton(*view.content, "row" + std::to_string(row));
    step();
    EXPECT_FALSE(tapPoint(shown("row2")));

    drag(middle, middle + Vec2{0, 80}, true);
    ASSERT_TRUE(waitUntil([&] { return view.isAtRest(); }));
    EXPECT_GT(view.content->localPosition.y, 120);

    drag(middle, middle - Vec2{0, 350}, true);
    // The view may call itself at rest only once the spring is done, as the position is compared
    // with exactly 0.
    ASSERT_TRUE(waitUntil([&] { return view.isAtRest(); }));
    EXPECT_EQ(view.normalizedPosition().y, 0);

    tap("row9");
    EXPECT_THAT(clicked, ::testing::ElementsAre("row9"));
}

TEST_F(WidgetTest, TheWheelIsAPinchAboutThePointer) {
    send({Kind::wheel, {300, 200}, 0, 2});
    // How far the second of the touches that the wheel brings about lies to the right of the
    // pointer. It has to grow over the next frames, as in a pinch that opens, and the touches must
    // then go away by themselves.
    const auto spread = [] { return input().touches().at(1).position.x - 300; };
    const float before = spread();
    step(3);
    EXPECT_GT(spread(), before);
    EXPECT_TRUE(waitUntil([] { return input().touches().empty(); }, 1));
}

TEST_F(WidgetTest, TextWrapsShrinksToFitAndReadsOnlySizeTags) {
    auto& text = canvas->addChild("text").sized(400, 200).add<Text>("pancake", 30);
    // One word at size 30, the measure for the checks below: at size 60 it must be twice as wide.
    const Vec2 word = text.preferredSize();
    text.text = "<size=60>pancake</size>";
    EXPECT_NEAR(text.preferredSize().x, 2 * word.x, 2);
    // The b tags are shown as text, which makes the line much wider than the bare word. The byte
    // at the end is not valid UTF-8, and the text must still be measured.
    text.text = "<b>pancake</b>\xff";
    EXPECT_GT(text.preferredSize().x, 1.5F * word.x);

    text.text = "pancake pancake";
    // Room for one word and a little more, so that the two words have to go on two lines.
    text.object().sized(word.x + 5, 200);
    EXPECT_NEAR(text.preferredSize().y, 2 * word.y, 1);
    // Two lines do not fit in the height of 1.6, so the text has to shrink, but not so far that it
    // cannot be read. Half a line, further down, is too little.
    text.object().sized(word.x + 5, 1.6F * word.y);
    EXPECT_TRUE(text.isLegible());
    text.object().sized(word.x, word.y / 2);
    EXPECT_FALSE(text.isLegible());
}

TEST_F(WidgetTest, ATextPastTheFramesTimeComesLaterAndKeepsItsLastLookMeanwhile) {
    auto& text = canvas->addChild("text").sized(400, 100).add<Text>("pancake", 30);
    CountingDisplay display;
    // Paints the text once, with a deadline an hour ahead or an hour past, so that the speed of
    // the machine has no say in the result. The list of drawn textures is cleared before, and the
    // deadline is taken away after, since residency() outlives this call.
    const auto paint = [&](bool inTime) {
        const auto now = std::chrono::steady_clock::now();
        residency().deadline = inTime ? now + std::chrono::hours(1) : now - std::chrono::hours(1);
        display.drawn.clear();
        Painter painter(display);
        text.paint(painter, text.object().rect());
        residency().deadline.reset();
    };

    // There is no earlier look to fall back on, so a late first paint makes and draws nothing.
    paint(false);
    EXPECT_EQ(display.made, 0);
    EXPECT_TRUE(display.drawn.empty());
    paint(true);
    EXPECT_EQ(display.made, 1);
    ASSERT_EQ(display.drawn.size(), 1U);
    const platform::Texture* first = display.drawn[0];

    text.text = "waffle";
    // The new word must wait, and the texture of the old one is drawn in its place. The next paint
    // that is in time makes the second texture.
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

    // Both are set while the bar is hidden and must still be known when it is shown.
    animator.setBool("open", true);
    animator.setTrigger("hop");
    bar.setActive(true);
    // On being shown, the bar stands at the end of the open track at once, x 100, while the hop is
    // still at its first key, y 0.
    EXPECT_EQ(bar.localPosition, (Vec2{100, 0}));
    // Well past the last key at 1, so that a clip that called its end again in later frames would
    // be found out.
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
    // With one column the first and the third cell stand at the same x.
    EXPECT_EQ(grid.children().back()->localPosition.x, grid.children().front()->localPosition.x);

    // A track with no keys leaves its value as it was, while the rest of its clip plays.
    Object& bar = canvas->addChild("bar");
    bar.localPosition = {5, 5};
    // The x track has no keys, so x stays 5; the y track has a single key at time 0, which sets 7.
    bar.add<Animator>().onBool("open", true).moveX(bar, {}).moveY(bar, {{0, 7}});
    bar.get<Animator>()->setBool("open", true);
    step();
    EXPECT_EQ(bar.localPosition, (Vec2{5, 7}));

    // A widget outside any canvas has no place on the screen.
    Object& stray = newObject("stray").sized(10, 10);
    EXPECT_TRUE(Canvas::screenBounds(stray).isEmpty());
}

/// Sets texts with the real typesetter, and counts the sizes that are no number among those that
/// the engine hands it.
class CheckingTypesetter : public platform::Typesetter {
public:
    // Open to the tests, which also call it directly to set text without the check and the record.
    platform::desktop::PangoTypesetter pango;
    int sizesThatAreNoNumbers = 0;
    /// Every paragraph that was measured, in order.
    std::vector<platform::Paragraph> measured;

    // Records the paragraph before it is set, so that the last entry is the latest request. What
    // is rendered is checked but not recorded here.
    platform::ParagraphMetrics measure(const platform::Paragraph& paragraph) override {
        check(paragraph);
        measured.push_back(paragraph);
        return pango.measure(paragraph);
    }
    platform::Bitmap render(const platform::Paragraph& paragraph, float pixelScale) override {
        check(paragraph);
        return pango.render(paragraph, pixelScale);
    }

private:
    void check(const platform::Paragraph& paragraph) {
        for (const platform::TextRun& run : paragraph.runs) {
            // Infinite sizes count as well as NaN, since isfinite is false for both.
            if (!std::isfinite(run.size)) ++sizesThatAreNoNumbers;
        }
    }
};

Vec2 pixelsOf(const platform::Bitmap& bitmap) {
    return {float(bitmap.width), float(bitmap.height)};
}

/// What drawing made of a case.
struct Drawn {
    int textures = 0;
    int quads = 0;
    /// Pixels across and down of the last bitmap, that the display made or the typesetter set.
    Vec2 bitmap;
    /// The size of the text as it was set.
    Vec2 measured;
    int sizesThatAreNoNumbers = 0;
    std::vector<std::string> errors;

    // The floats are compared exactly, so a measured size that came out as NaN would match no
    // expectation.
    bool operator==(const Drawn&) const = default;
};

// GoogleTest finds this by the type of its argument and prints a Drawn with it when a comparison
// fails. For that it has to be in the same namespace as Drawn.
void PrintTo(const Drawn& drawn, std::ostream* out) {
    *out << fmt::format(
        "{} textures, {} quads, bitmap {}x{}, measured {}x{}, {} odd sizes, errors: {}",
        drawn.textures, drawn.quads, drawn.bitmap.x, drawn.bitmap.y, drawn.measured.x,
        drawn.measured.y, drawn.sizesThatAreNoNumbers, fmt::join(drawn.errors, " | "));
}

/// Widgets on a canvas, set by a typesetter that tells what it was given.
class CheckedTypesettingTest : public support::EngineTest {
protected:
    void SetUp() override {
        // Provided before the base set-up runs, so that it is already in place for whatever that
        // builds.
        typesetter = &host.services.provide<platform::Typesetter, CheckingTypesetter>();
        EngineTest::SetUp();
        canvas = makeCanvas(newObject("canvas"), 0).object();
    }

    CheckingTypesetter* typesetter = nullptr;
    Ref<Object> canvas;
};

/// Draws widgets and sprites on a display of its own, in a frame that has all the time it needs.
class OddDrawingTest : public CheckedTypesettingTest {
protected:
    /// What `draw` gave the display, the typesetter and the log, with what it tells itself.
    Drawn outcome(const std::function<Drawn()>& draw) {
        // The display and the typesetter are shared by all cases, so the counts of the case before
        // are cleared here. The scale goes back to 1 because some cases change it.
        display.made = 0;
        display.lastMade = {};
        display.drawn.clear();
        display.scale = 1;
        typesetter->sizesThatAreNoNumbers = 0;
        residency().deadline.reset();
        // The draw function fills in what only it can know, the measured size and, where it
        // renders by itself, the bitmap. The counts and errors are then written over whatever it
        // returned.
        Drawn drawn = draw();
        drawn.textures = display.made;
        drawn.quads = int(display.drawn.size());
        // A bitmap that the display received goes before the one that the case told; without a
        // texture, the case's own stays.
        if (display.made > 0) drawn.bitmap = display.lastMade;
        drawn.sizesThatAreNoNumbers = typesetter->sizesThatAreNoNumbers;
        drawn.errors = host.log.errors();
        host.log.takeErrors("");
        return drawn;
    }

    void paint(Graphic& graphic) {
        Painter painter(display);
        graphic.paint(painter, graphic.object().rect());
    }

    void paint(const Sprite& sprite) {
        Painter painter(display);
        painter.draw(sprite, {{0, 0}, {64, 64}}, Color());
    }

    /// A picture whose file holds these bytes, or a red square.
    std::shared_ptr<Sprite> picture(const std::string& name, Vec2 size,
                                    std::optional<std::string> bytes = std::nullopt) {
        const std::string file = host.temporaryFolder.path() + "/" + name + ".png";
        if (!bytes) {
            platform::Bitmap red(32, 32);
            for (std::size_t at = 0; at < red.pixels.size(); at += 4) red.pixels[at + 3] = 255;
            bytes = app().service<platform::PngCodec>().encode(red);
        }
        host.files.write(file, *bytes);
        return std::make_shared<Sprite>(name, SpriteShape{size}, file);
    }

    // One run of text in the given size. The loop starts at 1 because the first word is already
    // there: 3 words give "pancake pancake pancake". A wrapWidth of 0 stands for no wrapping.
    platform::Paragraph paragraph(float size, float wrapWidth = 0, int words = 1) const {
        std::string text = "pancake";
        for (int word = 1; word < words; ++word) text += " pancake";
        return {{{text, size}}, "Sans", "en", wrapWidth};
    }

    CountingDisplay display;
};

// Runs a table of odd cases through outcome and compares all that came of each. The helpers below
// do not draw; they return a function that does so when its turn comes. These functions copy the
// scale, size or width, because the helper's own parameter is gone by then.
TEST_F(OddDrawingTest, WhatCannotBeShownDrawsNothingOrWhatFitsAndAnUnreadablePictureIsNamedOnce) {
    constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();
    constexpr float infinite = std::numeric_limits<float>::infinity();
    // The cases that use this directly go past the checking typesetter. A NaN size handed over
    // here therefore leaves the count of odd sizes at 0, which speaks of what the engine passes
    // on.
    auto& pango = typesetter->pango;
    const auto textOnADisplayOf = [this](float scale) {
        return [this, scale] {
            auto& text = canvas->addChild("text").sized(200, 60).add<Text>("pancake", 24);
            display.scale = scale;
            paint(text);
            return Drawn{};
        };
    };
    const auto pictureOfShape = [this](Vec2 size) {
        return [this, size] {
            // The file holds a proper PNG, so that the shape is the one odd thing about the
            // picture.
            paint(*picture("shapeless", size));
            return Drawn{};
        };
    };
    const auto setAtSize = [&pango, this](float size) {
        return [&pango, this, size] {
            // Rendering and measuring are both tried, since each has to cope with the size by
            // itself. For the sizes that cannot be set, a bitmap of one pixel and a measured size
            // of zero are expected.
            return Drawn{.bitmap = pixelsOf(pango.render(paragraph(size), 1)),
                         .measured = pango.measure(paragraph(size)).size};
        };
    };
    const auto setAtScale = [&pango, this](float scale, int words = 1) {
        return [&pango, this, scale, words] {
            return Drawn{.bitmap = pixelsOf(pango.render(paragraph(20, 0, words), scale))};
        };
    };
    const auto wrappedAt = [&pango, this](float wrapWidth) {
        return [&pango, this, wrapWidth] {
            return Drawn{.measured = pango.measure(paragraph(20, wrapWidth, 3)).size};
        };
    };
    // The text's own size is 0 and its smallest is -4, so the tag alone gives it a size, 40. The
    // same text is set in a large room and in a tiny one.
    const auto sizeTaggedInARoomOf = [this](Vec2 room) {
        return [this, room] {
            auto& text = canvas->addChild("sized")
                             .sized(room.x, room.y)
                             .add<Text>("<size=40>pancake</size>", 0);
            text.wraps = false;
            text.minFontSize = -4;
            paint(text);
            return Drawn{.measured = text.preferredSize()};
        };
    };
    // Goes through outcome like the cases, so the expectation includes the textures, quads and
    // bitmap of the large room.
    const Drawn roomy = outcome(sizeTaggedInARoomOf({400, 200}));
    // Without this, a text that measured nothing in both rooms would pass as equal.
    ASSERT_GT(roomy.measured.x, 0);
    const std::string broken = host.temporaryFolder.path() + "/broken.png";
    // The largest size that text is set in: a size of 1e12 must measure the same as 8192.
    const Vec2 largest = pango.measure(paragraph(8192)).size;
    const Vec2 unwrapped = pango.measure(paragraph(20, 0, 3)).size;
    const Vec2 longLine = pango.measure(paragraph(20, 0, 40)).size;
    // A margin of a quarter of the size goes round the text.
    const float longLineHeight = std::ceil((longLine.y + 2 * 5.0F) * 10);

    struct Case {
        const char* what;
        std::function<Drawn()> draw;
        Drawn expected;
    };
    // An expectation of {} asks for no texture, no quad, no odd size and nothing in the log.
    // Fields that are not named keep these defaults, so a case that names a bitmap also demands
    // that no error was logged.
    const Case cases[] = {
        {"a text on a display of no pixels", textOnADisplayOf(0), {}},
        {"a text on a display of fewer than none", textOnADisplayOf(-1), {}},
        {"a text on a display whose scale is no number", textOnADisplayOf(notANumber), {}},
        {"a text on a display of endless pixels", textOnADisplayOf(infinite), {}},
        // It has no size to shrink from, so it is set as it would be where it fits.
        {"a text of size 0 too large for its room", sizeTaggedInARoomOf({10, 10}), roomy},
        {"a picture of no size", pictureOfShape({0, 0}), {}},
        {"a picture of no width", pictureOfShape({0, 64}), {}},
        {"a picture of no height", pictureOfShape({64, 0}), {}},
        {"a picture of a width below none", pictureOfShape({-64, 64}), {}},
        {"a picture whose size is no number", pictureOfShape({notANumber, notANumber}), {}},
        {"a picture that is no PNG, drawn three times",
         [this] {
             // One sprite is painted three times, and the log may hold a single error for it.
             const auto unreadable = picture("broken", {64, 64}, "no picture");
             for (int time = 0; time < 3; ++time) paint(*unreadable);
             return Drawn{};
         },
         {.errors = {"The picture broken cannot be drawn: " + broken + " is no PNG"}}},
        {"a text whose size is no number", setAtSize(notANumber), {.bitmap = {1, 1}}},
        {"a text of endless size", setAtSize(infinite), {.bitmap = {1, 1}}},
        {"a text of a size below none", setAtSize(-5), {.bitmap = {1, 1}}},
        {"a text of a size below any other", setAtSize(-infinite), {.bitmap = {1, 1}}},
        {"a text larger than any surface",
         [&pango, this] { return Drawn{.measured = pango.measure(paragraph(1e12F)).size}; },
         {.measured = largest}},
        {"a text set at no pixels", setAtScale(0), {.bitmap = {1, 1}}},
        {"a text set at fewer pixels than none", setAtScale(-1), {.bitmap = {1, 1}}},
        {"a text set at a scale that is no number", setAtScale(notANumber), {.bitmap = {1, 1}}},
        {"a text set at endless pixels", setAtScale(infinite), {.bitmap = {1, 1}}},
        {"a line wider than any surface", setAtScale(10, 40), {.bitmap = {8192, longLineHeight}}},
        {"a text wrapped at a width that is no number",
         wrappedAt(notANumber),
         {.measured = unwrapped}},
        {"a text wrapped at an endless width", wrappedAt(infinite), {.measured = unwrapped}},
        {"a text wrapped wider than any screen", wrappedAt(1e9F), {.measured = unwrapped}},
    };
    // EXPECT rather than ASSERT, so that one failing case does not hide those after it.
    for (const auto& [what, draw, expected] : cases) {
        EXPECT_EQ(outcome(draw), expected) << what;
    }
}

/// Sets texts in rooms of their own.
class TextSettingTest : public CheckedTypesettingTest {
protected:
    Text& text(std::string shown, Vec2 room) {
        return canvas->addChild("text").sized(room.x, room.y).add<Text>(std::move(shown), 24);
    }

    /// The runs of the paragraph that the text was last measured as.
    const std::vector<platform::TextRun>& lastSet() const {
        // There must have been a measurement since the list was last cleared, or back() has
        // nothing to refer to. The next one may move the list's storage, so the reference must not
        // be kept across it.
        return typesetter->measured.back().runs;
    }
};

TEST_F(TextSettingTest, ATextFromElsewhereShowsItsSizeTagsAsTheyAre) {
    const std::string tagged = "<size=60>pancake</size> <size=1>waffle";
    Text& plain = text(tagged, {800, 200});
    plain.readsSizeTags = false;
    const Vec2 size = plain.preferredSize();
    // Has to come before the comparison of widths, which measures another text and so changes what
    // lastSet returns. The whole string is one run in the text's own size, 24.
    EXPECT_THAT(lastSet(), ElementsAre(platform::TextRun{tagged, 24}));
    // Below 36, so it is a single line and the 60 in the tag has had no effect.
    EXPECT_LT(size.y, 24 * 1.5F);
    // The tags take up room as text: 38 characters against 14.
    EXPECT_GT(size.x, text("pancake waffle", {800, 200}).preferredSize().x * 2);
}

TEST_F(TextSettingTest, ATextThatCannotFitAtItsSmallestSizeIsCutShortWithinItsRoom) {
    constexpr Vec2 room{300, 100};
    // Adds whole pieces until the length is reached, so it can go a little over but does not split
    // a character: the piece of 15 bytes is added 267 times and gives 4005.
    const auto repeated = [](std::string_view piece, std::size_t bytes) {
        std::string text;
        while (text.size() < bytes) text += piece;
        return text;
    };
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"words", repeated("pancake ", 4000)},
        {"letters of three bytes and no spaces", repeated("ぱんけーき", 4000)},
        {"one long word", repeated("a", 4000)},
        {"lines", repeated("pancake\n", 4000)},
        {"tags shown as they are", repeated("<size=1>", 4000)},
    };
    for (const auto& [what, whole] : cases) {
        SCOPED_TRACE(what);
        Text& cut = text(whole, room);
        // With tags read, the last case would not be one run of plain text, as the checks below
        // expect.
        cut.readsSizeTags = false;
        cut.cutsToFit = true;
        // The count of measurements further down must cover nothing but the work on this text.
        typesetter->measured.clear();
        ASSERT_TRUE(cut.isLegible());
        // Cutting changes what is set, while the text that the widget holds stays whole.
        EXPECT_EQ(cut.text, whole);

        ASSERT_THAT(lastSet(), SizeIs(1));
        // A copy, because preferredSize below may measure again and move the list that the run
        // lies in.
        const platform::TextRun shown = lastSet()[0];
        EXPECT_EQ(shown.size, float(cut.minFontSize));
        ASSERT_TRUE(shown.text.ends_with("\u2026"));
        // The ellipsis takes three bytes in UTF-8, so dropping three leaves what was kept of the
        // text.
        const std::string start = shown.text.substr(0, shown.text.size() - 3);
        EXPECT_TRUE(whole.starts_with(start));
        // Looks at the first byte left out. In UTF-8 the bytes inside a character have 10 as their
        // top bits, so the mask gives 0x80 for them. A cut after 30 bytes of the kana meets 0xe3,
        // which gives 0xc0; one after 31 meets 0x81, which gives 0x80 and fails.
        EXPECT_NE(whole[start.size()] & 0xc0, 0x80) << "a character was cut in two";
        // It holds as much as fits: a line more would not have, nor would more of a word that
        // has no place to break.
        const Vec2 size = cut.preferredSize();
        // A rough line height. If the smallest size were 10, a line would be 13, and the text
        // would have to be higher than 80.5 of the 100 or wider than 274 of the 300.
        const float line = float(cut.minFontSize) * 1.3F;
        EXPECT_TRUE(size.y > room.y - 1.5F * line || size.x > room.x - 2 * line)
            << size.x << " x " << size.y;
        // The search costs what the room holds, not what the text is.
        EXPECT_LE(typesetter->measured.size(), 40U);
        // Apart from the whole text, no piece that was tried may be much longer than the one
        // shown: if 200 bytes are shown, the limit is 864, far below the 4000 of the text.
        for (std::size_t at = 0; at < typesetter->measured.size(); ++at) {
            const std::size_t length = typesetter->measured[at].runs[0].text.size();
            if (length < whole.size()) {
                EXPECT_LE(length, 4 * shown.text.size() + 64);
            }
        }
        cut.object().destroy();
    }
}

TEST_F(TextSettingTest, OnlyATextThatCannotFitIsCutShort) {
    Text& fits = text("pancake waffle", {300, 100});
    fits.cutsToFit = true;
    // Called for the measurement that it sets off, which the next line reads; the size itself is
    // not needed.
    fits.preferredSize();
    EXPECT_THAT(lastSet(), ElementsAre(platform::TextRun{"pancake waffle", 24}));

    Text& runsOut = text(std::string(2000, 'a'), {300, 100});
    // Uncut, this many letters cannot be read at any size that fits. Once the text need not stay
    // inside its room, it has to be set whole, even with cutsToFit on.
    EXPECT_FALSE(runsOut.isLegible());
    runsOut.staysInside = false;
    runsOut.cutsToFit = true;
    runsOut.preferredSize();
    EXPECT_EQ(lastSet().at(0).text, runsOut.text);
}

}  // namespace
