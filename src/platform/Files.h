#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Services.h"

namespace platform {

/// Says which file could not be read or written, and why.
class FileError : public std::runtime_error {
public:
    /// As much of the reason as a player can act on.
    enum class Cause { other, full, denied };

    explicit FileError(const std::string& message, Cause cause = Cause::other)
        : std::runtime_error(message), cause_(cause) {}

    Cause cause() const { return cause_; }

private:
    Cause cause_;
};

/// Whole files by path. Whatever fails throws `FileError`.
class Files : public Service {
public:
    virtual bool exists(const std::string& path) const = 0;
    virtual std::string read(const std::string& path) const = 0;
    /// The names in a folder, sorted; none when there is no such folder.
    virtual std::vector<std::string> list(const std::string& folder) const = 0;

    /// Creates the folders above the file and returns once the bytes are on the disk.
    virtual void write(const std::string& path, std::string_view bytes) = 0;
    /// Replaces `to` in one step.
    virtual void rename(const std::string& from, const std::string& to) = 0;
    /// A file that is not there is no failure.
    virtual void remove(const std::string& path) = 0;

    /// Leaves either the old file or the new one, wherever it is interrupted. A write that fails
    /// takes what it had written with it, as the next one would find it in the way.
    void writeAtomically(const std::string& path, std::string_view bytes) {
        const std::string next = path + ".new";
        try {
            write(next, bytes);
            rename(next, path);
        } catch (...) {
            try {
                remove(next);
            } catch (const FileError&) {
                // The failure to tell is the write's.
            }
            throw;
        }
    }
};

}  // namespace platform
