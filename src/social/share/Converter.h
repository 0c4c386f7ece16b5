#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Lists as the texts that native code exchanges.
namespace social::Converter {

inline constexpr char DATA_SPLITTER = '|';
inline constexpr std::string_view DATA_SPLITTER2 = "|%|";
inline constexpr std::string_view ARRAY_SPLITTER = "%%%";
inline constexpr std::string_view DATA_EOF = "endofline";

std::string SerializeArray(std::span<const std::string> array,
                           std::string_view splitter = ARRAY_SPLITTER);
/// The parts before the first that is `DATA_EOF`, the empty ones too.
std::vector<std::string> ParseArray(std::string_view arrayData,
                                    std::string_view splitter = ARRAY_SPLITTER);

}  // namespace social::Converter
