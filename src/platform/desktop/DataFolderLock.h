#pragma once

#include <string>
#include <vector>

#include "platform/desktop/Descriptor.h"

namespace platform::desktop {

/// Keeps a data folder to one running game, and carries links from later ones to it over a socket
/// that only this user can open.
class DataFolderLock {
public:
    /// Creates the folder. Throws `FatalError` when it cannot be written to.
    explicit DataFolderLock(const std::string& folder);

    /// False when another game is running on the folder.
    bool isHeld() const { return isHeld_; }
    /// For the later game. False when the running one does not listen.
    bool handOver(const std::string& link) const;
    /// For the running game. Never waits.
    std::vector<std::string> receive() const;

private:
    Descriptor folder_;
    Descriptor lock_;
    Descriptor socket_;
    bool isHeld_ = false;
};

}  // namespace platform::desktop
