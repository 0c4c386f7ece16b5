/*
 * Answers questions about the listed bundles by searching the list, and turns it from and to JSON.
 * Names and hashes are checked while reading, so the queries take them as they are. A manifest
 * filled in another way does not pass those checks.
 */
#include "platform/bundles/BundleManifest.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/bundles/Bundle.h"

namespace platform {
namespace {

using Entry = BundleManifest::Entry;

// The first of several entries with one name wins. The pointer holds only until `bundles` changes.
const Entry* entryNamed(const BundleManifest& manifest, const std::string& name) {
    const auto found = std::ranges::find(manifest.bundles, name, &Entry::name);
    return found == manifest.bundles.end() ? nullptr : &*found;
}

}  // namespace

std::string BundleManifest::hashOf(const std::string& name) const {
    const Entry* entry = entryNamed(*this, name);
    return entry ? entry->hash : "";
}

std::vector<std::string> BundleManifest::allDependencies(const std::string& name) const {
    // The list is both the queue and the record of what was seen, so circles end. If a needs b and
    // c, and b needs a and d, it grows to a, b, c, d, and the result is b, c, d.
    std::vector<std::string> found{name};
    for (std::size_t next = 0; next < found.size(); ++next) {
        const Entry* entry = entryNamed(*this, found[next]);
        // A dependency that is not listed stays in the result, but leads no further.
        if (!entry) continue;
        for (const std::string& dependency : entry->dependencies) {
            if (std::ranges::find(found, dependency) == found.end()) found.push_back(dependency);
        }
    }
    found.erase(found.begin());
    return found;
}

std::vector<std::string> BundleManifest::bundlesWithVariant() const {
    std::vector<std::string> names;
    for (const Entry& entry : bundles) {
        if (entry.name.find('.') != std::string::npos) names.push_back(entry.name);
    }
    return names;
}

void from_json(const nlohmann::json& json, BundleManifest& manifest) {
    // Each name may become a download, and dependencies are looked up every frame.
    constexpr std::size_t maxNames = 500;
    std::size_t names = 0;
    // Entries are added one by one, so after a throw the manifest holds those before the bad one,
    // and its former list is gone.
    manifest.bundles.clear();
    for (const auto& listed : json.at("bundles")) {
        Entry entry{listed.at("name"), listed.at("hash"),
                    listed.value("dependencies", std::vector<std::string>())};
        if (!isPlainName(entry.name) || !std::ranges::all_of(entry.dependencies, isPlainName)) {
            throw BundleError("it lists a bundle whose name is not allowed");
        }
        if (!isBundleHash(entry.hash)) throw BundleError(entry.name + " has no valid hash");
        // Dependencies count as well: an entry with three of them adds 4 to the total.
        names += 1 + entry.dependencies.size();
        if (names > maxNames) throw BundleError("it lists too many bundles");
        manifest.bundles.push_back(std::move(entry));
    }
}

void to_json(nlohmann::json& json, const BundleManifest& manifest) {
    auto& listed = json["bundles"] = nlohmann::json::array();
    for (const auto& [name, hash, dependencies] : manifest.bundles) {
        // Pairs that each begin with a string become a JSON object, not an array.
        listed.push_back({{"name", name}, {"hash", hash}, {"dependencies", dependencies}});
    }
}

}  // namespace platform
