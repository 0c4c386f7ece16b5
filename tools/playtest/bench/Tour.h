#pragma once

#include <span>

#include "BusyGame.h"

namespace playtest {

/// A stretch of play that asks much of a single frame.
struct Stop {
    std::string_view name;
    void (*visit)(BusyGame& game);
};

/// Opens every panel, turns a story's pages and saves. The stops follow on from one another.
std::span<const Stop> tour();

}  // namespace playtest
