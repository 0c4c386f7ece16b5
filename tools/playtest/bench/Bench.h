#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace playtest {

struct BenchOptions {
    /// The figures to measure; all when empty.
    std::vector<std::string> figures;
    std::string locale;
    /// The simulated play after which memory is compared.
    int hours = 24;
};

std::vector<std::string> benchFigures();

/// Measures the figures that docs/performance.md explains. A miss is reported, and is no failure.
void runBench(const BenchOptions& options, nlohmann::ordered_json& report);

}  // namespace playtest
