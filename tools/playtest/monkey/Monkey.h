#pragma once

#include <deque>
#include <set>

#include "Dice.h"
#include "SaveChecks.h"
#include "support/Player.h"

namespace playtest {

/// Plays at random on a device of its own. All that it does follows from its seed.
class Monkey {
public:
    /// Half of the monkeys find the maker's servers at `servers`; the others find none. A monkey
    /// that `draws` draws every frame it plays.
    Monkey(std::uint32_t seed, const std::string& servers, bool draws = false);

    /// Stops at the first thing that goes wrong, and returns the errors.
    std::vector<std::string> play(int steps);

    /// The platform, the language and the save with which it began.
    const std::string& beginning() const { return beginning_; }
    const std::deque<std::string>& lastActions() const { return lastActions_; }
    /// The paths of what it has aimed its taps at.
    const std::set<std::string>& tapped() const { return tapped_; }

private:
    void begin();
    void act();
    void note(std::string action);
    /// Mostly a point on something that takes taps, sometimes any point.
    engine::Vec2 aim();

    void tap();
    void tapTwice();
    void tapWithTwoFingers();
    void pressOrLiftFinger();
    void drag();
    void pinch();
    void turnWheel();
    void pressBack();
    void wait();
    void goAway();
    void restart();
    void crash();
    void setClock();
    void switchLanguage();
    void switchNetwork();
    void checkScreens();

    void liftFinger(int finger);
    double randomAbsence();
    /// Notes what a pause is about to save.
    void rememberHoldings();
    void checkHoldings();

    support::Player player_;
    Dice dice_;
    std::string beginning_;
    std::deque<std::string> lastActions_;
    std::set<std::string> tapped_;
    std::map<int, engine::Vec2> heldFingers_;
    Holdings saved_;
    /// The game has been started again and has yet to show that it kept `saved_`.
    bool owesHoldings_ = false;
};

}  // namespace playtest
