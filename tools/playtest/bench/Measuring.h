#pragma once

#include <functional>
#include <string>
#include <vector>

namespace playtest {

using Samples = std::vector<double>;

double wallSeconds();
/// The processor time of this thread, which other programs hardly disturb.
double threadSeconds();
double secondsTaken(double (&clock)(), const std::function<void()>& work);
double median(Samples samples);

double residentMB();
double peakResidentMB();

/// Measures in a process of its own, whose caches are cold and whose memory is its own.
Samples inFreshProcess(const std::function<Samples()>& measure);
/// Starts a program, times it until it logs `awaited`, and ends it.
double secondsUntilLogged(const std::vector<std::string>& command, std::string_view awaited);

}  // namespace playtest
