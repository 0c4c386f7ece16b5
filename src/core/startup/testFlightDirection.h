#pragma once

#include "core/Game.h"

namespace poyorin {

/// Watches over a tester's game: turns the promotions off, and ends the test at a set level.
class testFlightDirection : public Component {
public:
    static inline Ref<testFlightDirection> instance;

    /// Shown over the field while the test runs.
    Ref<Button> reviewBtn;
    std::string reviewURL;
    int endTestLevel = 0;

    /// Starts the game as a normal start does.
    void loadFieldSean();
    void clickReviewBtn() const;

private:
    void onCreate() override;
    void prepareField();
    void endTest();
};

}  // namespace poyorin
