#pragma once

#include "platform/Device.h"

struct SDL_Window;

namespace platform::desktop {

/// What the command line can change about the device.
struct DesktopOptions {
    /// Empty for the user's usual place.
    std::string dataFolder;
    Platform platform = Platform::desktop;
    std::string servers;
    bool offline = false;
    /// A link that the game was started with.
    std::string link;
};

/// The folder named in the options, or else the game's folder in the user's data home.
std::string dataFolderFor(const DesktopOptions& options);
/// Beside the program in a build, under `share` once installed.
std::string findAssetFolder();
/// The pictures folder that `userDirs`, the text of the desktop's user-dirs.dirs, names, as
/// `xdg-user-dir PICTURES` reads it; else the usual one in `home`.
std::string picturesFolderFrom(std::string_view userDirs, const std::string& home);

class DesktopDevice : public Device {
public:
    DesktopDevice(const DesktopOptions& options, SDL_Window* window);

    const DeviceFacts& facts() const override { return facts_; }
    bool isNetworkReachable() const override;
    void moveToBackground() override;
    void copyToClipboard(const std::string& text) override;

private:
    DeviceFacts facts_;
    bool offline_;
    SDL_Window* window_;
};

}  // namespace platform::desktop
