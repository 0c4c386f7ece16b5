#pragma once

#include <sys/types.h>

#include "platform/Links.h"
#include "platform/desktop/DataFolderLock.h"

namespace platform::desktop {

/// Opens links with `xdg-open`, and takes those that later starts of the game hand over.
class DesktopLinks : public Links {
public:
    DesktopLinks(const DataFolderLock& lock, const std::string& firstLink);

    std::vector<std::string> takeIncoming() override;
    void poll() override;

    /// Whether a link has come in since this was last asked.
    bool takeArrival();
    /// Whether a link was opened a moment ago, so that losing the focus means the player followed
    /// it.
    bool hasJustOpened() const;

private:
    void launch(const std::string& url) override;

    const DataFolderLock& lock_;
    std::vector<std::string> incoming_;
    std::vector<pid_t> openers_;
    bool hasArrival_ = false;
    double openedAt_ = -1e9;
};

}  // namespace platform::desktop
