/*
 * Runs the chosen figures in the order of one table, and writes each result to the report and,
 * with its details, to standard error. A new figure needs only a row there, which also adds it to
 * the names that benchFigures gives.
 */
#include "Bench.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "Figures.h"

namespace playtest {
namespace {

struct Figure {
    // The key in the report, and the name by which the options choose the figure.
    const char* name;
    // The largest value that still counts as within; smaller is better for all the figures.
    double reach;
    double (*measure)(const BenchOptions& options, Details& details);
};

constexpr Figure figures[] = {
    {"frameOverFloor", 1.15, frameOverFloor},
    {"stepMicros", 200, stepMicros},
    {"growth", 12, growth},
    {"awayRatio", 1.5, awayRatio},
    {"worstFrameMillis", 16, worstFrameMillis},
    {"firstFrameMillis", 300, firstFrameMillis},
    {"memoryOverFloorMB", 150, memoryOverFloorMB},
};

double rounded(double value) {
    return std::round(value * 100) / 100;
}

}  // namespace

std::vector<std::string> benchFigures() {
    std::vector<std::string> names;
    for (const Figure& figure : figures) names.emplace_back(figure.name);
    return names;
}

void runBench(const BenchOptions& options, nlohmann::ordered_json& report) {
    // The same on every machine, with or without a screen and speakers.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    for (const auto& [name, reach, measure] : figures) {
        // A requested name that is not in the table matches nothing and is passed over silently.
        if (!options.figures.empty() && std::ranges::count(options.figures, name) == 0) continue;
        Details details;
        const double value = measure(options, details);
        report[name] = rounded(value);
        // The comparison uses the unrounded value: 1.154 against 1.15 is a miss, though both show
        // as 1.15.
        fmt::print(stderr, "{:<24}{:8.2f}   {} {}\n", name, value,
                   value <= reach ? "within" : "MISSES", reach);
        for (const auto& [label, detail] : details) {
            fmt::print(stderr, "  {:<22}{:8.2f}\n", label, detail);
        }
    }
}

}  // namespace playtest
