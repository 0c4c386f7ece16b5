/*
 * Brings bundles from a server into memory. `start` asks for the manifest, `request` holds names
 * back until it is here and then downloads each bundle with its dependencies, and `update` moves
 * finished downloads into `loaded_`, where `find` looks. A failed download is logged and
 * forgotten, so a later `request` begins it afresh.
 */
#include "engine/assets/BundleDownloader.h"

#include <algorithm>

#include "engine/Application.h"

namespace engine {
namespace {

using platform::BundleManifest;

void logFailure(const BundleRequest& request) {
    if (request.isDamaged()) {
        logError("The bundle {} is damaged: {}", request.url(), request.error());
    } else {
        logWarning("The bundle {} did not come: {}", request.url(), request.error());
    }
}

}  // namespace

void BundleDownloader::start(const std::string& baseUrl) {
    // A `folderUrl_` that is set marks that `start` has already run.
    if (baseUrl.empty() || !folderUrl_.empty()) return;
    folderUrl_ = baseUrl + (baseUrl.ends_with('/') ? "" : "/") + app().facts().platformName() + "/";
    requestManifest();
}

void BundleDownloader::request(const std::string& name) {
    if (manifest_) {
        for (const std::string& needed : withDependencies(name)) download(needed);
        return;
    }
    requestManifest();
    // Offline or before `start` there is no request to wait for, so the name is dropped and the
    // caller has to ask again.
    if (manifestRequest_) awaitingManifest_.push_back(name);
}

bool BundleDownloader::isLoading(const std::string& name) const {
    // Dependencies are unknown without the manifest, so any name counts as loading while it is on
    // its way.
    if (!manifest_) return isLoadingManifest();
    return std::ranges::any_of(withDependencies(name),
                               [this](const auto& needed) { return downloads_.contains(needed); });
}

AssetBundle* BundleDownloader::find(const std::string& name) const {
    const auto isHere = [this](const std::string& needed) { return loaded_.contains(needed); };
    if (!manifest_ || !std::ranges::all_of(withDependencies(name), isHere)) return nullptr;
    // The name itself passed the check, so `at` finds it. Loaded bundles are not erased, so the
    // pointer holds as long as the downloader.
    return loaded_.at(name).get();
}

void BundleDownloader::update() {
    if (manifestRequest_ && manifestRequest_->isDone()) takeManifest();
    for (auto entry = downloads_.begin(); entry != downloads_.end();) {
        auto& [name, request] = *entry;
        if (!request.isDone()) {
            ++entry;
            continue;
        }
        if (request.bundle()) {
            loaded_[name] = request.bundle();
        } else {
            logFailure(request);
        }
        entry = downloads_.erase(entry);
    }
}

void BundleDownloader::requestManifest() {
    if (manifestRequest_ || folderUrl_.empty() || !app().isNetworkReachable()) return;
    manifestRequest_.emplace(folderUrl_ + app().facts().platformName());
}

void BundleDownloader::takeManifest() {
    if (const auto& bundle = manifestRequest_->bundle()) {
        manifest_ = bundle->load<BundleManifest>(BundleManifest::assetName);
    } else {
        logFailure(*manifestRequest_);
    }
    // Cleared after a failure too, as `requestManifest` does nothing while a request is set.
    manifestRequest_.reset();
    const auto waiting = std::exchange(awaitingManifest_, {});
    // The waiting names are forgotten when the manifest failed.
    if (!manifest_) return;
    for (const std::string& name : waiting) request(name);
}

void BundleDownloader::download(const std::string& name) {
    if (loaded_.contains(name)) return;
    const std::string hash = manifest_->hashOf(name);
    if (hash.empty()) return logWarning("The server has no bundle {}", name);
    // Leaves a running download of the same name alone, as when two bundles share a dependency.
    downloads_.try_emplace(name, folderUrl_ + name, hash);
}

std::vector<std::string> BundleDownloader::withDependencies(const std::string& name) const {
    std::vector<std::string> names = manifest_->allDependencies(name);
    names.push_back(name);
    return names;
}

}  // namespace engine
