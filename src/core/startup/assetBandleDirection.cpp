/*
 * Starts the manifest download if the app's facts name a server, then updates the downloader each
 * frame and mirrors its state in `isReady_`.
 */
#include "core/startup/assetBandleDirection.h"

namespace poyorin {

void assetBandleDirection::onStart() {
    object().keepAcrossScenes();
    const std::string& servers = app().facts().servers;
    if (!servers.empty()) downloader_.start(servers + "/loadData/AssetBundles");
}

void assetBandleDirection::onUpdate() {
    downloader_.update();
    isReady_ = !downloader_.isLoadingManifest();
}

}  // namespace poyorin
