/*
 * Declares the game's file access on the real disk, where the only state is whether a write waits
 * for the disk.
 */
#pragma once

#include "platform/Files.h"

namespace platform::desktop {

class DiskFiles : public Files {
public:
    /// Without `isDurable` nothing waits for the disk, which suits tests.
    explicit DiskFiles(bool isDurable = true) : isDurable_(isDurable) {}

    bool exists(const std::string& path) const override;
    std::string read(const std::string& path) const override;
    // The names are sorted, without the folder's path; a missing folder gives none.
    std::vector<std::string> list(const std::string& folder) const override;
    void write(const std::string& path, std::string_view bytes) override;
    void rename(const std::string& from, const std::string& to) override;
    void remove(const std::string& path) override;

private:
    bool isDurable_;
};

}  // namespace platform::desktop
