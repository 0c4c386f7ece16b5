#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/save/SaveError.h"
#include "core/save/saveData.h"

// Decoding gives no record for nil, and throws `SaveError` for bytes that are none. A collection
// or a text that is nil comes back empty.

namespace poyorin {

/// A record as a MessagePack array of its fields. Those that a shorter array lacks become zero,
/// false or empty, whatever their defaults; elements beyond the last field are passed over.
template <class Record>
struct RecordFormatter {
    static std::string encode(const std::optional<Record>& record);
    static std::optional<Record> decode(std::string_view bytes);
};

using saveDataFormatter = RecordFormatter<saveData>;
using systemDataFormatter = RecordFormatter<systemData>;

/// The form of the first releases: a MessagePack map from field name to value.
template <class Record>
struct Packer {
    static std::string encode(const Record& record);
    static std::optional<Record> decode(std::string_view bytes);
};

}  // namespace poyorin
