#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace playtest {

/// Shares the steps out among monkeys whose seeds count up from `firstSeed`, and returns their
/// errors. For each that fails it prints how to repeat its run, and its last actions. Monkeys that
/// `draw` draw every frame.
std::vector<std::string> runMonkeys(int steps, std::uint32_t firstSeed, bool draw,
                                    nlohmann::ordered_json& report);

}  // namespace playtest
