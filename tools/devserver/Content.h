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
/// A `poster`, when given, takes the place of the first app's first poster frame and of its icon
/// on the wall.
void serveHouseAds(DevServer& server, const std::optional<std::string>& poster = std::nullopt);

void serveEverything(DevServer& server, const SocialSettings& social = {},
                     const std::optional<std::string>& poster = std::nullopt);

}  // namespace devserver
