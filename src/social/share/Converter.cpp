/*
 * Joins lists into one text and splits such texts again.
 */
#include "social/share/Converter.h"

#include <fmt/format.h>

namespace social::Converter {

std::string SerializeArray(std::span<const std::string> array, std::string_view splitter) {
    return fmt::to_string(fmt::join(array, splitter));
}

std::vector<std::string> ParseArray(std::string_view arrayData, std::string_view splitter) {
    constexpr auto none = std::string_view::npos;
    std::vector<std::string> parts;
    while (true) {
        // An empty splitter would match at 0 forever, so the whole text becomes one part.
        const std::size_t end = splitter.empty() ? none : arrayData.find(splitter);
        const std::string_view part = arrayData.substr(0, end);
        // "a%%%%%%b%%%endofline" gives "a", "" and "b"; an empty text gives one empty part.
        if (part == DATA_EOF) return parts;
        parts.emplace_back(part);
        if (end == none) return parts;
        arrayData.remove_prefix(end + splitter.size());
    }
}

}  // namespace social::Converter
