#pragma once

#include <algorithm>
#include <random>

#include "engine/Basics.h"

namespace playtest {

/// The monkey's own random numbers, apart from the game's.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : generator_(seed) {}

    /// Both ends count.
    int between(int min, int max) { return std::uniform_int_distribution(min, max)(generator_); }
    float between(float min, float max) {
        return std::uniform_real_distribution(min, max)(generator_);
    }
    bool oneIn(int count) { return between(1, count) == 1; }
    engine::Vec2 point() { return platform::screenRect.at({between(0.F, 1.F), between(0.F, 1.F)}); }

    /// One element of a list that is not empty.
    template <class List>
    auto pick(const List& list) {
        return *std::next(std::begin(list), between(0, int(std::size(list)) - 1));
    }

    template <class List>
    void shuffle(List& list) {
        std::ranges::shuffle(list, generator_);
    }

private:
    std::mt19937 generator_;
};

}  // namespace playtest
