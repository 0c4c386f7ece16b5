#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Log.h"

namespace engine {

using platform::Color;
using platform::distance;
using platform::FatalError;
using platform::logError;
using platform::logInfo;
using platform::logWarning;
using platform::Rect;
using platform::screenRect;
using platform::screenSize;
using platform::Vec2;

/// World sprites show at their drawn size when the camera's size is 6.5.
inline constexpr float pixelsPerUnit = screenSize.y / 13;

/// Calls `action`. What it throws is logged and the game goes on, unless it is a `FatalError`.
template <class Action>
void guarded(std::string_view where, Action&& action) {
    try {
        action();
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& error) {
        logError("{}: {}", where, error.what());
    }
}

/// 1234567 as "1,234,567".
std::string withThousands(long long number);

}  // namespace engine
