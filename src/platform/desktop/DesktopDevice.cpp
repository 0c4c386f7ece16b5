#include "platform/desktop/DesktopDevice.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <filesystem>
#include <random>

#include "platform/Http.h"
#include "platform/Log.h"
#include "platform/desktop/Owned.h"

namespace platform::desktop {
namespace {

namespace fs = std::filesystem;

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string systemLocale() {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string value = environment(name);
        if (!value.empty()) return value.substr(0, value.find_first_of(":.@"));
    }
    return "en_US";
}

std::string systemDescription() {
    utsname system{};
    uname(&system);
    return fmt::format("{} {} {}", system.sysname, system.release, system.machine);
}

bool hasNetworkInterface() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    const Owned<ifaddrs, freeifaddrs> list(first);
    for (const ifaddrs* each = first; each; each = each->ifa_next) {
        if ((each->ifa_flags & (IFF_UP | IFF_RUNNING | IFF_LOOPBACK)) == (IFF_UP | IFF_RUNNING)) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::string dataFolderFor(const DesktopOptions& options) {
    if (!options.dataFolder.empty()) return fs::absolute(options.dataFolder);
    const std::string dataHome = environment("XDG_DATA_HOME");
    if (dataHome.starts_with('/')) return dataHome + "/poyorin";
    const std::string home = environment("HOME");
    if (home.empty()) throw FatalError("There is no HOME to keep the game in; give --data-dir");
    return home + "/.local/share/poyorin";
}

std::string findAssetFolder() {
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path installed = programFolder.parent_path() / "share/poyorin/assets";
    const fs::path built = programFolder / "assets";
    return !fs::exists(built) && fs::exists(installed) ? installed : built;
}

DesktopDevice::DesktopDevice(const DesktopOptions& options, SDL_Window* window)
    : offline_(options.offline), window_(window) {
    facts_.platform = options.platform;
    facts_.locale = systemLocale();
    facts_.operatingSystem = systemDescription();
    facts_.useFolders(findAssetFolder(), dataFolderFor(options));
    facts_.servers = options.servers.substr(0, options.servers.find_last_not_of('/') + 1);
    facts_.randomSeed = std::random_device()();
}

bool DesktopDevice::isNetworkReachable() const {
    return !offline_ && (isLoopbackUrl(facts_.servers) || hasNetworkInterface());
}

void DesktopDevice::moveToBackground() {
    SDL_MinimizeWindow(window_);
}

void DesktopDevice::copyToClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

}  // namespace platform::desktop
