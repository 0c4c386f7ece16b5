#pragma once

#include <optional>

#include "VnAds/bundles/Operations.h"
#include "platform/bundles/BundleManifest.h"

namespace Vornelli::Ads::AssetBundles {

namespace VornelliAdsAssetBundleUtility {

/// One folder of the server serves every platform.
inline std::string GetPlatformForAssetBundles(platform::Platform /*platform*/) {
    return "Android_VnAds";
}

inline std::string GetPlatformName() {
    return GetPlatformForAssetBundles(app().facts().platform);
}

}  // namespace VornelliAdsAssetBundleUtility

/// Downloads the bundles of the house ads, in one language variant and with their dependencies.
/// A bundle that fails stays failed for the rest of the run.
class VornelliAdsAssetBundleManager : public Component {
public:
    enum class LogMode { All, JustErrors };
    enum class LogType { Info, Warning, Error };
    /// Gives the base address of one bundle, or leaves it to the next.
    using UrlOverride = std::function<std::optional<std::string>(const std::string& bundleName)>;

    /// The most wanted first.
    static std::vector<std::string>& ActiveVariants();
    static std::string& BaseDownloadingURL();
    static std::vector<UrlOverride>& overrideBaseDownloadingURL();
    static LogMode& logMode();

    static void SetSourceAssetBundleURL(const std::string& absolutePath);
    /// For bundles among the streaming assets.
    static void SetSourceAssetBundleDirectory(const std::string& relativePath);
    /// Takes the address from the text asset "AssetBundleServerURL", if one ships.
    static void SetDevelopmentAssetBundleServer();

    /// Loads the manifest, without which every other load fails.
    static std::shared_ptr<VornelliAdsAssetBundleLoadManifestOperation> Initialize(
        const std::string& manifestAssetBundleName =
            VornelliAdsAssetBundleUtility::GetPlatformName());
    static std::shared_ptr<VornelliAdsAssetBundleLoadAssetOperation> LoadAssetAsync(
        const std::string& assetBundleName, const std::string& assetName, AssetType type);
    static std::shared_ptr<VornelliAdsAssetBundleLoadOperation> LoadLevelAsync(
        const std::string& assetBundleName, const std::string& levelName, bool isAdditive);

    static void LoadAssetBundle(const std::string& assetBundleName,
                                bool isLoadingAssetBundleManifest = false);
    static void UnloadAssetBundle(const std::string& assetBundleName);
    /// Null until the bundle and all that it depends on are loaded.
    static LoadedAssetBundle* GetLoadedAssetBundle(const std::string& assetBundleName,
                                                   DownloadError& error);
    static bool IsAssetBundleDownloaded(const std::string& assetBundleName);

    static void Log(LogType logType, const std::string& text);

private:
    friend class BundleWait;
    friend class VornelliAdsAssetBundleLoadManifestOperation;

    /// The bundle, or one that it depends on, is being downloaded.
    static bool isUnderWay(const std::string& assetBundleName);
    static void setManifest(std::shared_ptr<const platform::BundleManifest> manifest);
    /// Logs why a bundle cannot be had, once however many loads wait on it.
    static void logFailure(const DownloadError& error);

    void onUpdate() override;
};

}  // namespace Vornelli::Ads::AssetBundles
