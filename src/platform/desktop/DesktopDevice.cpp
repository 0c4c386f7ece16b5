/*
 * Gathers the facts about the machine once, in the device's constructor, from environment
 * variables, system calls and the desktop's user-dirs.dirs. The helpers turn each source into a
 * plain value, with a fallback for the locale and the pictures folder, while a missing HOME ends
 * in a `FatalError` if nothing else names the data folder. Whether a network is reachable is
 * worked out afresh at each call.
 */
#include "platform/desktop/DesktopDevice.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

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
        // Cuts off further languages, the encoding and the variant: "de_AT.UTF-8" becomes "de_AT",
        // and "sv:en" becomes "sv".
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
        // Up and running but not loopback, which is usually up even without a network.
        if ((each->ifa_flags & (IFF_UP | IFF_RUNNING | IFF_LOOPBACK)) == (IFF_UP | IFF_RUNNING)) {
            return true;
        }
    }
    return false;
}

/// The text between the quotes of a value in user-dirs.dirs, with its backslashes undone.
std::string unquoted(std::string_view value) {
    std::string text;
    if (!value.starts_with('"')) return text;
    for (std::size_t at = 1; at < value.size() && value[at] != '"'; ++at) {
        // The backslash is skipped and the character after it taken as it is, so an escaped quote
        // does not end the text.
        if (value[at] == '\\' && at + 1 < value.size()) ++at;
        text += value[at];
    }
    return text;
}

std::string readUserDirs(const std::string& home) {
    std::string config = environment("XDG_CONFIG_HOME");
    if (!config.starts_with('/')) config = home + "/.config";
    std::ifstream file(config + "/user-dirs.dirs");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

std::string picturesFolderFrom(std::string_view userDirs, const std::string& home) {
    constexpr std::string_view key = "XDG_PICTURES_DIR=";
    constexpr std::string_view homeVariable = "$HOME";
    std::string folder;
    for (std::size_t start = 0; start < userDirs.size();) {
        // The last line may lack its newline: find then gives npos, the end becomes the size, and
        // `start` goes one past it, which ends the loop.
        const std::size_t end = std::min(userDirs.find('\n', start), userDirs.size());
        std::string_view line = userDirs.substr(start, end - start);
        start = end + 1;
        line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
        if (!line.starts_with(key)) continue;
        std::string value = unquoted(line.substr(key.size()));
        // "$HOME/Bilder" becomes `home` followed by "/Bilder".
        if (value.starts_with(homeVariable)) value = home + value.substr(homeVariable.size());
        // The last line of the key counts, as it would for the shell.
        if (value.starts_with('/')) folder = value;
    }
    return folder.empty() ? home + "/Pictures" : folder;
}

std::string dataFolderFor(const DesktopOptions& options) {
    if (!options.dataFolder.empty()) return fs::absolute(options.dataFolder);
    const std::string dataHome = environment("XDG_DATA_HOME");
    // A relative path is passed over, as the XDG base directory rules ask.
    if (dataHome.starts_with('/')) return dataHome + "/poyorin";
    const std::string home = environment("HOME");
    if (home.empty()) throw FatalError("There is no HOME to keep the game in; give --data-dir");
    return home + "/.local/share/poyorin";
}

std::string findAssetFolder() {
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path installed = programFolder.parent_path() / "share/poyorin/assets";
    const fs::path built = programFolder / "assets";
    // The build's folder wins when both exist, and is also the answer when neither does.
    return !fs::exists(built) && fs::exists(installed) ? installed : built;
}

DesktopDevice::DesktopDevice(const DesktopOptions& options, SDL_Window* window)
    : offline_(options.offline), window_(window) {
    facts_.platform = options.platform;
    facts_.locale = systemLocale();
    facts_.operatingSystem = systemDescription();
    facts_.useFolders(findAssetFolder(), dataFolderFor(options));
    const std::string home = environment("HOME");
    if (home.starts_with('/')) facts_.picturesFolder = picturesFolderFrom(readUserDirs(home), home);
    // Drops slashes at the end: in "abc//" the last other character is at 2, so 3 characters are
    // kept. With no other character, npos + 1 is 0 and the result is empty.
    facts_.servers = options.servers.substr(0, options.servers.find_last_not_of('/') + 1);
    facts_.randomSeed = std::random_device()();
}

bool DesktopDevice::isNetworkReachable() const {
    // A server on this machine needs no interface, but the offline option overrides even that.
    return !offline_ && (isLoopbackUrl(facts_.servers) || hasNetworkInterface());
}

void DesktopDevice::moveToBackground() {
    SDL_MinimizeWindow(window_);
}

void DesktopDevice::copyToClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

}  // namespace platform::desktop
