#pragma once

#include "core/Game.h"

namespace poyorin {

/// The first scene of a build for testers: a greeting once, a caution before every play, and a
/// closing page once the test has ended.
class testFlight : public Component {
public:
    /// The key of the test's status; absent until the greeting has been shown.
    static constexpr const char* testFlightPrfx = "testFlightStatus";
    static constexpr int running = 0;
    static constexpr int ended = 1;

    /// These two pages are buttons themselves.
    Ref<Button> opening;
    Ref<Button> coution;
    Ref<Object> ending;
    Ref<Button> reviewBtn;

    /// Goes on to the caution page.
    void openingEvent();

private:
    void onCreate() override;
    void showOnly(const Object& page);
};

}  // namespace poyorin
