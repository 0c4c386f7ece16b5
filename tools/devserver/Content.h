#pragma once

#include <optional>

#include "devserver/DevServer.h"

/// What the maker's servers would serve.
namespace devserver {

/// A file that the build has made of "devserver/PATH" among the assets and the art. These lie in
/// a folder of their own beside the program, since they do not ship with the game.
std::string contentFile(const std::string& path);

/// What is served in place of the shipped share settings, or beside them.
struct SocialSettings {
    std::optional<std::string> shareTxt;
    /// More files for the bundle.
    platform::BundleFiles extras;
};

/// The bundles "banner", "bunney" and "socialinfo", for every platform.
void serveGameBundles(DevServer& server, const SocialSettings& social = {});

/// The answers to the info request and the offer wall, and the house ads' bundles in every variant.
void serveHouseAds(DevServer& server);

void serveEverything(DevServer& server, const SocialSettings& social = {});

}  // namespace devserver
