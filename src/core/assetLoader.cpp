/*
 * Starts the bundle downloader on first need and turns its state into routines that wait, frame by
 * frame, for the manifest or for one bundle.
 */
#include "core/assetLoader.h"

namespace poyorin {

std::string assetLoader::assetBundleUrl() {
    const std::string& servers = app().facts().servers;
    return servers.empty() ? "" : servers + "/poyorin/AssetBundles/";
}

Routine assetLoader::Initialize() {
    if (endIint) co_return;
    // Set before the wait, so that another fetch does not start the downloader again while the
    // manifest is loading.
    startIint = true;
    downloader_.start(assetBundleUrl());
    while (downloader_.isLoadingManifest()) co_await nextFrame();
    endIint = true;
}

void assetLoader::onCreate() {
    if (claimInstance(instance, *this)) object().keepAcrossScenes();
}

Routine assetLoader::fetch(std::string bundleName, std::function<void(AssetBundle*)> onArrival) {
    if (!app().isNetworkReachable()) co_return;
    if (!startIint) {
        auto initialization = Initialize();
        co_await initialization;
    }
    downloader_.request(bundleName);
    // For a preload the request is enough; onUpdate keeps the downloader going.
    if (!onArrival) co_return;
    while (downloader_.isLoading(bundleName)) co_await nextFrame();
    onArrival(downloader_.find(bundleName));
}

}  // namespace poyorin
