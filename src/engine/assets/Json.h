#pragma once

// Slow to compile: for source files only.

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"

namespace platform {

/// A point is written [x, y].
inline void from_json(const nlohmann::json& json, Vec2& point) {
    point = {json.at(0).get<float>(), json.at(1).get<float>()};
}

/// A colour is written "#rrggbb".
inline void from_json(const nlohmann::json& json, Color& color) {
    color = Color::hex(std::uint32_t(std::stoul(json.get<std::string>().substr(1), nullptr, 16)));
}

}  // namespace platform

/// Defines `from_json` for a record whose JSON has all these fields under their own names.
#define READ_JSON_FIELDS(Type, ...)                                                \
    void from_json(const nlohmann::json& nlohmann_json_j, Type& nlohmann_json_t) { \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM, __VA_ARGS__)) \
    }
