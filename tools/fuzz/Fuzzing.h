#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/Application.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/LibPngCodec.h"
#include "platform/desktop/SystemClock.h"

namespace fuzz {

/// Ends the run with a finding unless the promise holds.
inline void expect(bool holds, const char* promise) {
    if (holds) return;
    std::fprintf(stderr, "Broken promise: %s\n", promise);
    std::abort();
}

/// As much of a running game as the readers need. Its log is written but goes nowhere.
class Host {
public:
    Host() : application_(provided(services_)) {
        platform::setLogSink([](platform::LogLevel /*level*/, const std::string& /*line*/) {});
    }

private:
    static platform::Services& provided(platform::Services& services) {
        namespace desktop = platform::desktop;
        services.provide<platform::Clock, desktop::SystemClock>();
        services.provide<platform::Device, desktop::DesktopDevice>(
            desktop::DesktopOptions{.dataFolder = "unused"}, nullptr);
        services.provide<platform::PngCodec, desktop::LibPngCodec>();
        return services;
    }

    platform::Services services_;
    engine::Application application_;
};

/// The input of one run, with the host started.
inline std::string input(const std::uint8_t* data, std::size_t size) {
    static const Host host;
    return {data, data + size};
}

}  // namespace fuzz
