#pragma once

#include <set>
#include <string>
#include <string_view>

#include "platform/Files.h"

namespace poyorin {

/// Tells the player when their progress stops reaching the disk, once for each spell of failures,
/// and again when every record that failed has been written since.
class SaveNotices {
public:
    /// A write of `record` did not reach the disk.
    void failed(std::string_view record, platform::FileError::Cause cause);
    /// A write of `record` did.
    void succeeded(std::string_view record);
    /// Some record has not been written since it last failed.
    bool isFailing() const { return !failing_.empty(); }
    /// This record has not been written since it last failed.
    bool isFailing(std::string_view record) const { return failing_.contains(record); }

private:
    // By record, so that one that keeps failing is not hidden by another that gets through.
    std::set<std::string, std::less<>> failing_;
};

}  // namespace poyorin
