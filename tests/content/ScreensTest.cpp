#include "playtest/gallery/Gallery.h"
#include "support/GameTest.h"

namespace {

using testing::IsEmpty;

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

INSTANTIATE_TEST_SUITE_P(Languages, Screens,
                         testing::Values("English", "Japanese", "Korean", "ChineseSimplified",
                                         "ChineseTraditional", "Thai"),
                         [](const auto& language) { return language.param; });

}  // namespace
