/*
 * Reads and writes whole files with POSIX calls and turns their failures into a `FileError`.
 * `fail` has to come straight after the failed call, since it reads the cause from errno.
 */
#include "platform/desktop/DiskFiles.h"

#include <fcntl.h>
#include <fmt/core.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "platform/desktop/Descriptor.h"

namespace platform::desktop {
namespace {

namespace fs = std::filesystem;

FileError::Cause causeOf(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT: return FileError::Cause::full;
        case EACCES:
        case EPERM:
        case EROFS: return FileError::Cause::denied;
        default: return FileError::Cause::other;
    }
}

[[noreturn]] void fail(std::string_view what, const std::string& path) {
    // Taken first, as building the message may change errno.
    const int error = errno;
    const std::string reason = std::generic_category().message(error);
    throw FileError(fmt::format("cannot {} {}: {}", what, path, reason), causeOf(error));
}

}  // namespace

bool DiskFiles::exists(const std::string& path) const {
    return access(path.c_str(), F_OK) == 0;
}

std::string DiskFiles::read(const std::string& path) const {
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file) fail("open", path);
    std::string bytes;
    for (char chunk[65536];;) {
        const ssize_t count = ::read(file.get(), chunk, sizeof chunk);
        if (count == 0) return bytes;
        if (count > 0) bytes.append(chunk, std::size_t(count));
        if (count < 0 && errno != EINTR) fail("read", path);
    }
}

std::vector<std::string> DiskFiles::list(const std::string& folder) const {
    std::vector<std::string> names;
    std::error_code missing;
    // A folder that cannot be opened gives an empty list. The order of entries is up to the file
    // system, hence the sort.
    for (const auto& entry : fs::directory_iterator(folder, missing)) {
        names.push_back(entry.path().filename());
    }
    std::ranges::sort(names);
    return names;
}

void DiskFiles::write(const std::string& path, std::string_view bytes) {
    std::error_code reportedByOpen;
    fs::create_directories(fs::path(path).parent_path(), reportedByOpen);
    // O_TRUNC empties an existing file before the first byte is written, and the mode applies only
    // to a new one.
    const Descriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    if (!file) fail("create", path);
    while (!bytes.empty()) {
        const ssize_t count = ::write(file.get(), bytes.data(), bytes.size());
        // One call may take only part of the bytes, so the loop goes on with what is left.
        if (count >= 0) bytes.remove_prefix(std::size_t(count));
        if (count < 0 && errno != EINTR) fail("write", path);
    }
    // Some disk errors show only when the data is flushed, so a failed flush counts as a failed
    // write.
    if (isDurable_ && fdatasync(file.get()) != 0) fail("write", path);
}

void DiskFiles::rename(const std::string& from, const std::string& to) {
    // An existing `to` is replaced in one step; both have to be on one file system.
    if (std::rename(from.c_str(), to.c_str()) != 0) fail("rename", from);
}

void DiskFiles::remove(const std::string& path) {
    // A file that is already gone counts as removed.
    if (unlink(path.c_str()) != 0 && errno != ENOENT) fail("remove", path);
}

}  // namespace platform::desktop
