/*
 * Carries out the steps of bundle loading that the manager's `onUpdate` advances each frame.
 * Download operations fetch a bundle from the web or read a shipped one, while asset and scene
 * operations wait in `BundleWait` for a bundle with its dependencies. The two kinds meet only in
 * the manager's tables, which `poll` reads through `GetLoadedAssetBundle`.
 */
#include "VnAds/bundles/Operations.h"

#include "VnAds/bundles/VornelliAdsAssetBundleManager.h"
#include "engine/scene/Scenes.h"
#include "platform/Files.h"

namespace Vornelli::Ads::AssetBundles {

using Manager = VornelliAdsAssetBundleManager;
using platform::BundleManifest;

void LoadedAssetBundle::OnUnload() {
    m_AssetBundle.reset();
    unload();
}

// The pointer is taken by value, so the operation lives on here after the manager has dropped it.
Routine untilDone(std::shared_ptr<const VornelliAdsAssetBundleLoadOperation> operation) {
    while (!operation->IsDone()) co_await nextFrame();
}

bool VornelliAdsAssetBundleDownloadOperation::Update() {
    if (!done && downloadIsDone()) {
        FinishDownload();
        done = true;
    }
    return !done;
}

void VornelliAdsAssetBundleDownloadFromWebOperation::FinishDownload() {
    assetBundle = request_.bundle();
    if (!assetBundle) error = {request_.error(), !request_.isDamaged()};
}

void ShippedBundleOperation::FinishDownload() {
    try {
        const std::string zip = app().service<platform::Files>().read(file_);
        assetBundle = std::make_shared<AssetBundle>(assetBundleName, platform::unpackBundle(zip));
    } catch (const std::runtime_error& failure) {
        error.text = failure.what();
    }
}

// Gives the bundle only in the call that ends the wait. Later calls return null, so an asset is
// taken once.
AssetBundle* BundleWait::poll() {
    if (isOver_) return nullptr;
    DownloadError error;
    const LoadedAssetBundle* loaded = Manager::GetLoadedAssetBundle(m_AssetBundleName, error);
    // Nothing loaded, failed or under way means that `LoadAssetBundle` started nothing for want of
    // a manifest. Without this error the wait would never end.
    if (!loaded && !error && !Manager::isUnderWay(m_AssetBundleName)) {
        error = {fmt::format("{} cannot be loaded without a manifest", m_AssetBundleName), true};
    }
    if (error) Manager::logFailure(error);
    isOver_ = loaded || error;
    return loaded ? loaded->m_AssetBundle.get() : nullptr;
}

bool VornelliAdsAssetBundleLoadAssetOperationFull::Update() {
    if (AssetBundle* bundle = wait_.poll()) asset_ = m_Type(*bundle, m_AssetName);
    return !wait_.isOver();
}

VornelliAdsAssetBundleLoadManifestOperation::VornelliAdsAssetBundleLoadManifestOperation(
    std::string bundleName)
    : VornelliAdsAssetBundleLoadAssetOperationFull(std::move(bundleName), BundleManifest::assetName,
                                                   assetOfType<BundleManifest>) {}

bool VornelliAdsAssetBundleLoadManifestOperation::Update() {
    if (VornelliAdsAssetBundleLoadAssetOperationFull::Update()) return true;
    // Null when the load failed; later loads of new bundles then end with the error made in
    // `poll`.
    Manager::setManifest(GetAsset<BundleManifest>());
    return false;
}

bool VornelliAdsAssetBundleLoadLevelOperation::Update() {
    if (!wait_.poll()) return !wait_.isOver();
    if (m_IsAdditive) {
        app().scenes().loadAdditive(m_LevelName);
    } else {
        m_Request = app().scenes().loadAsync(m_LevelName);
    }
    // The manager drops the operation here, though an asynchronous scene may still be loading;
    // `IsDone` goes on asking `m_Request`.
    return false;
}

bool VornelliAdsAssetBundleLoadLevelOperation::IsDone() const {
    return wait_.isOver() && (!m_Request || m_Request->isDone());
}

}  // namespace Vornelli::Ads::AssetBundles
