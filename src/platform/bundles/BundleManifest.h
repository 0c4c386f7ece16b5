#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace platform {

/// Lists the bundles of one folder of a server. It is the one asset of a bundle that has the name
/// of that folder.
struct BundleManifest {
    static constexpr const char* assetName = "AssetBundleManifest";

    struct Entry {
        /// A variant follows a dot, as in "wall.en".
        std::string name;
        std::string hash;
        std::vector<std::string> dependencies;
    };

    std::vector<Entry> bundles;

    /// Empty for a bundle that is not listed.
    std::string hashOf(const std::string& name) const;
    /// Direct and indirect ones, each once, and never the bundle itself.
    std::vector<std::string> allDependencies(const std::string& name) const;
    /// Full names, in the order listed.
    std::vector<std::string> bundlesWithVariant() const;
};

/// Throws for a name with path parts, a hash that is none, or a list without measure.
void from_json(const nlohmann::json& json, BundleManifest& manifest);
void to_json(nlohmann::json& json, const BundleManifest& manifest);

}  // namespace platform
