#pragma once

#include "bot/Style.h"
#include "support/Player.h"

namespace poyorin {
struct Ware;
}

namespace playtest {

/// Plays as a person does: looks at the screen, makes one move, and looks again. It keeps no plan,
/// so whatever interrupts an errand is dealt with and the errand taken up again.
class Bot {
public:
    Bot(support::Player& player, const Style& style) : player_(player), style_(style) {}

    /// Takes at least a quarter of a second.
    void move();
    bool hasCelebrated() const { return hasCelebrated_; }
    /// No panel, dialog or comic is open.
    static bool isFieldInView();

private:
    // Each of these is true when it has used up the move.
    bool declineOffer();
    bool answerScreen();
    bool runErrand();
    bool placeToy();
    bool shopFor(const poyorin::Ware& ware);
    bool visitStories();
    bool open(const std::string& button);
    bool closeScreen();
    bool keepHouse();
    bool collectCoins();
    bool zoomOut();

    /// Taps what is in view and uncovered.
    bool press(const std::string& path);
    /// Scrolls or pans to it first, if need be.
    bool reach(engine::Object* target);

    support::Player& player_;
    Style style_;
    bool hasCelebrated_ = false;
};

}  // namespace playtest
