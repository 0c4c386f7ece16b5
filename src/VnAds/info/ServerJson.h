#pragma once

// Reads and writes the JSON that is exchanged with a server. Slow to compile: for source files
// only.

#include <limits>
#include <stdexcept>
#include <utility>

#include "VnAds/Library.h"
#include "engine/assets/Json.h"

namespace Vornelli::Info {

// Far beyond any honest record, and small enough to lay out within a frame.
inline constexpr std::size_t longestText = 4096;
inline constexpr std::size_t longestList = 256;

inline void require(bool holds, const char* expected) {
    if (!holds) throw std::invalid_argument(fmt::format("expected {}", expected));
}

/// Unlike `get`, these throw for a value that would have to be bent or cut to fit.
template <class T>
void readValue(const Json& json, T& value) {
    json.get_to(value);
}

inline void readValue(const Json& json, int& value) {
    using Limits = std::numeric_limits<int>;
    require(json.is_number_integer(), "a whole number");
    const auto wide = json.get<double>();
    require(wide >= Limits::min() && wide <= Limits::max(), "a smaller number");
    value = int(wide);
}

inline void readValue(const Json& json, std::string& value) {
    json.get_to(value);
    require(value.size() <= longestText, "a shorter text");
}

template <class T>
void readValue(const Json& json, std::vector<T>& list) {
    require(json.is_array() && json.size() <= longestList, "a short list");
    list.assign(json.size(), T{});
    for (std::size_t i = 0; i < list.size(); ++i) readValue(json[i], list[i]);
}

/// A member that is absent or null leaves `value` as it is.
template <class T>
void readMember(const Json& record, const char* name, T& value) {
    require(record.is_object(), "an object");
    const auto found = record.find(name);
    if (found != record.end() && !found->is_null()) readValue(*found, value);
}

inline std::string toText(const nlohmann::ordered_json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Vornelli::Info
