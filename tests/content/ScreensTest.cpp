#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Text.h"
#include "playtest/gallery/Gallery.h"
#include "support/GameTest.h"

namespace {

using testing::IsEmpty;

/// Every live button and text on the screen that is smaller than a finger or an eye allows.
std::vector<std::string> tooSmall() {
    constexpr float leastTapTarget = 56, leastFontSize = 18;
    std::vector<std::string> found;
    const auto inWorld = [](const engine::Object& object) {
        const auto* canvas = object.getAbove<engine::Canvas>();
        return !canvas || canvas->isInWorld;
    };
    for (const auto& button : engine::app().world().root().getAllBelow<engine::Button>()) {
        if (!button->isLive() || !button->object().isActive() || inWorld(button->object()))
            continue;
        const auto size = engine::Canvas::screenBounds(button->object()).size();
        // A button that has shrunk away is not on offer.
        const bool shown = size.x > 0 && size.y > 0;
        if (shown && (size.x < leastTapTarget || size.y < leastTapTarget)) {
            found.push_back(fmt::format("{} is {} x {}", button->object().path(), size.x, size.y));
        }
    }
    for (const auto& text : engine::app().world().root().getAllBelow<engine::Text>()) {
        if (!text->isLive() || !text->object().isActive() || text->text.empty()) continue;
        if (inWorld(text->object())) continue;
        const int least = std::min(text->fontSize, text->minFontSize);
        if (least < leastFontSize) {
            found.push_back(
                fmt::format("{} may be {} px: \"{}\"", text->object().path(), least, text->text));
        }
    }
    return found;
}

/// Comic pages and level pages are all read through in tests/ui/rewards/LegibilityTest.cpp.
class Screens : public support::GameTest, public testing::WithParamInterface<std::string> {};

TEST_P(Screens, EveryTextFitsItsBox) {
    host.device.details.locale = support::localesByLanguage().at(GetParam());
    for (const gallery::Tour& tour : gallery::tours()) {
        SCOPED_TRACE(tour.name);
        gallery::take(tour, *this, [](const std::string& sight) {
            EXPECT_THAT(illegibleTexts(), IsEmpty()) << sight;
        });
    }
}

// Sizes do not change with the language, so one of them is enough.
using Sizes = support::GameTest;

TEST_F(Sizes, EveryTapTargetAndTextIsLargeEnough) {
    for (const gallery::Tour& tour : gallery::tours()) {
        SCOPED_TRACE(tour.name);
        gallery::take(tour, *this, [](const std::string& sight) {
            EXPECT_THAT(tooSmall(), IsEmpty()) << sight;
        });
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, Screens,
                         testing::Values("English", "Japanese", "Korean", "ChineseSimplified",
                                         "ChineseTraditional", "Thai"),
                         [](const auto& language) { return language.param; });

}  // namespace
