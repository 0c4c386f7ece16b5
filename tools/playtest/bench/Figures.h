#pragma once

#include <string_view>
#include <utility>

#include "Bench.h"

namespace playtest {

/// The measurements that a figure is made of, each under a label for the reader.
using Details = std::vector<std::pair<std::string_view, double>>;

double frameOverFloor(const BenchOptions& options, Details& details);
double stepMicros(const BenchOptions& options, Details& details);
double growth(const BenchOptions& options, Details& details);
double awayRatio(const BenchOptions& options, Details& details);
double worstFrameMillis(const BenchOptions& options, Details& details);
double firstFrameMillis(const BenchOptions& options, Details& details);
double memoryOverFloorMB(const BenchOptions& options, Details& details);

}  // namespace playtest
