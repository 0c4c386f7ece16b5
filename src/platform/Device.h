#pragma once

#include <cstdint>
#include <string>

#include "platform/Services.h"

namespace platform {

enum class Platform { desktop, android, ios };

/// What the device and the installation say about themselves.
struct DeviceFacts {
    Platform platform = Platform::desktop;
    /// The system language as a locale name, such as "ja_JP" or "zh_TW".
    std::string locale = "en_US";
    std::string operatingSystem;
    std::string packageName = "com.example.poyorin";
    std::string companyName = "Vornelli";
    /// The name that the game is installed under, for where no name of the language is known.
    std::string appName = "Poyorin";
    std::string version = POYORIN_VERSION;

    /// The assets that ship with the game, and those among them that are handed on as files.
    std::string assetFolder;
    std::string streamingFolder;
    /// Folders of this player: files private to the game, files that it may hand to other
    /// programs, and files that can be fetched again.
    std::string internalFolder;
    std::string persistentFolder;
    std::string cacheFolder;
    /// Where the user keeps pictures, outside the game's folders: the copy of a shared picture
    /// goes there.
    std::string picturesFolder;

    /// The base address of the maker's servers, without a closing slash; empty when there are none.
    std::string servers;
    std::uint32_t randomSeed = 0;

    /// Sets the six folders: two of the assets, and four below `data`.
    void useFolders(const std::string& assets, const std::string& data);
    /// The platform as servers and web pages know it.
    std::string platformName() const;
};

class Device : public Service {
public:
    virtual const DeviceFacts& facts() const = 0;
    virtual bool isNetworkReachable() const = 0;
    /// Sends the game to the background.
    virtual void moveToBackground() = 0;
    virtual void copyToClipboard(const std::string& text) = 0;
};

}  // namespace platform
