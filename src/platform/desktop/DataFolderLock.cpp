/*
 * Takes an exclusive lock on a file in the data folder and opens a datagram socket that either
 * receives links or sends them. The constructor settles which: with the lock won it binds the
 * socket to a file in the folder for `receive`; otherwise the socket stays unbound and `handOver`
 * sends to that file.
 */
#include "platform/desktop/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/Log.h"

namespace platform::desktop {
namespace {

constexpr const char* socketName = "links.socket";
constexpr std::size_t longestLink = 8192;

/// Goes through the open folder, since the folder's own path may be too long for a socket address.
sockaddr_un addressIn(const Descriptor& folder) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    fmt::format("/proc/self/fd/{}/{}", folder.get(), socketName)
        .copy(address.sun_path, sizeof address.sun_path - 1);
    return address;
}

}  // namespace

DataFolderLock::DataFolderLock(const std::string& folder)
    : socket_(socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)) {
    // Kept at once, since the calls below may overwrite errno.
    const int socketFailure = errno;
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    if (!failure) {
        folder_ = Descriptor(open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (folder_) {
            lock_ = Descriptor(openat(folder_.get(), "lock", O_RDWR | O_CREAT | O_CLOEXEC, 0600));
        }
        if (!lock_ || access(folder.c_str(), W_OK) != 0) failure = {errno, std::generic_category()};
    }
    if (failure) {
        throw FatalError(
            fmt::format("The data folder {} cannot be written to: {}", folder, failure.message()));
    }

    // The kernel drops this lock when its descriptor closes, also after a crash, so a leftover
    // lock file blocks nobody.
    isHeld_ = flock(lock_.get(), LOCK_EX | LOCK_NB) == 0;
    if (!isHeld_) return;
    if (!socket_) {
        logWarning("Links cannot be received: {}", std::generic_category().message(socketFailure));
        return;
    }
    // An earlier game may have left its socket file, and bind fails on an existing path. Only the
    // holder of the lock gets here.
    unlinkat(folder_.get(), socketName, 0);
    // The socket's file takes this mode when it is bound, so it has to be set first.
    fchmod(socket_.get(), 0600);
    const sockaddr_un address = addressIn(folder_);
    if (bind(socket_.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        logWarning("Links cannot be received: {}", std::generic_category().message(errno));
    }
}

bool DataFolderLock::handOver(const std::string& link) const {
    if (!socket_ || link.size() > longestLink) return false;
    const sockaddr_un address = addressIn(folder_);
    // The running game may have taken the lock a moment ago and not be listening yet.
    for (int attempt = 0; attempt < 10; ++attempt) {
        // Up to ten tries with 50 ms after each, so about half a second passes before giving
        // false.
        if (sendto(socket_.get(), link.data(), link.size(), 0,
                   reinterpret_cast<const sockaddr*>(&address), sizeof address) >= 0) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

std::vector<std::string> DataFolderLock::receive() const {
    std::vector<std::string> links;
    char link[longestLink];
    // Each datagram is one link, and an empty one gives length 0 and an empty string. Once the
    // queue is empty the non-blocking recv gives -1, which ends the loop.
    for (ssize_t length = 0; (length = recv(socket_.get(), link, sizeof link, 0)) >= 0;) {
        links.emplace_back(link, std::size_t(length));
    }
    return links;
}

}  // namespace platform::desktop
