#pragma once

#include "support/Player.h"

namespace playtest {

/// A game with everything unlocked, every table and toy in use, and a crowd that never thins.
class BusyGame : public support::Player {
public:
    static constexpr int fullCrowd = 60;

    /// Writes the save. It waits for the disk from then on, as the shipped game does.
    BusyGame();

    /// The characters that have yet to eat; those at the toys come on top.
    int crowd = fullCrowd;

    /// Decodes and mixes sound for real. Call it before the game starts.
    void enableSound();
    /// Starts as a player does, zooms out, and plays until the tables and toys are taken.
    void warmUp();
    /// Refills the empty plates and replaces the characters that have eaten.
    void serve();
    /// Plays without drawing, in the longest frames that the game allows.
    void fastForward(int seconds);
    /// Throws when the game has logged an error, which would make its figures worthless.
    void expectNoErrors() const;

private:
    /// Checking the invariants is no work of the game's, and must not be timed with it.
    void checkFrame() override {}
};

}  // namespace playtest
