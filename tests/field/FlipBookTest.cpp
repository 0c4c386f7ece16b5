/*
 * Checks the timing of two sprite effects, a flip book and a blink, on objects added to an open
 * field. make builds the object with its renderer, and the tests then sample what the renderer
 * shows as time passes.
 */
#include "engine/graphics/SpriteRenderer.h"
#include "field/FieldTest.h"
#include "field/brinkObject.h"

namespace poyorin {
namespace {

class FlipBookTest : public FieldTest {
protected:
    template <class T>
    T& make() {
        open();
        return *instantiate([](Object& object) {
                    // The right side of an assignment is evaluated first, so the renderer is added
                    // before T.
                    object.add<T>().render = object.add<SpriteRenderer>();
                }).template get<T>();
    }
};

TEST_F(FlipBookTest, RestsAfterEachGroupOfCyclesAndHoldsWhileTimeIsStopped) {
    auto& book = make<paraparaAnime>();
    const auto digits = assets().sprites("ui/digit");
    book._startAnime({digits[0], digits[1], digits[2]}, 0.1F, 2, 1.5F);
    // A start without frames must leave the running animation alone.
    book._startAnime({}, 1, 0, 0);
    std::string seen;
    afterFrame = [&] {
        const auto digit =
            char('0' + (std::ranges::find(digits, book.render->sprite) - digits.begin()));
        if (book.render->sprite && !seen.ends_with(digit)) seen += digit;
    };
    // Two cycles of three 0.1 second frames plus the 1.5 second rest make 2.1 seconds.
    wait(2.1);
    EXPECT_EQ(seen, "012012");
    ASSERT_TRUE(waitUntil([&] { return seen.size() == 7; }, 0.3));
    game().stopTime(true);
    wait(1);
    game().stopTime(false);
    // Just one more digit may appear; a book that ran on through the stop would be further along.
    wait(0.12);
    EXPECT_EQ(seen, "01201201");
}

TEST_F(FlipBookTest, ABlinkFadesInHoldsAndFadesOut) {
    const Color& color = make<brinkObject>().render->color;
    wait(0.5);
    EXPECT_NEAR(color.a, 0.5, 0.06);
    wait(0.9);
    EXPECT_EQ(color.a, 1);
    // The readings fit a one second fade that starts at 1.5: at 2.25 seconds, 1 - 0.75 = 0.25 is
    // left.
    wait(0.85);
    EXPECT_NEAR(color.a, 0.25, 0.11);
}

}  // namespace
}  // namespace poyorin
