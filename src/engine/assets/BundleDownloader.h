#pragma once

#include <optional>

#include "engine/assets/BundleRequest.h"
#include "platform/bundles/BundleManifest.h"

namespace engine {

/// Downloads the bundles of one manifest, with their dependencies, and keeps them in memory.
/// Damaged ones are logged as errors; a server that cannot be reached only as a warning.
class BundleDownloader {
public:
    /// Fetches the manifest of this platform's folder below `baseUrl`. Without a base address
    /// every bundle is missing, which is no fault. Only the first call counts.
    void start(const std::string& baseUrl);
    bool isLoadingManifest() const { return manifestRequest_.has_value(); }

    /// A bundle that is asked for while the manifest is on its way waits for it. Whatever has
    /// failed before is tried again.
    void request(const std::string& name);
    bool isLoading(const std::string& name) const;
    /// Null unless the bundle and all that it depends on are here.
    AssetBundle* find(const std::string& name) const;

    /// To be called every frame.
    void update();

private:
    void requestManifest();
    void takeManifest();
    void download(const std::string& name);
    std::vector<std::string> withDependencies(const std::string& name) const;

    std::string folderUrl_;
    std::optional<BundleRequest> manifestRequest_;
    std::shared_ptr<const platform::BundleManifest> manifest_;
    std::vector<std::string> awaitingManifest_;
    std::map<std::string, BundleRequest> downloads_;
    std::map<std::string, std::shared_ptr<AssetBundle>> loaded_;
};

}  // namespace engine
