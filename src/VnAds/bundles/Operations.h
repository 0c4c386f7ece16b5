#pragma once

#include <any>

#include "VnAds/Library.h"
#include "engine/assets/BundleRequest.h"

namespace engine {
struct SceneLoad;
}

namespace Vornelli::Ads::AssetBundles {

struct LoadedAssetBundle {
    std::shared_ptr<AssetBundle> m_AssetBundle;
    int m_ReferencedCount = 1;
    Event<> unload;

    /// What was taken from the bundle stays alive.
    void OnUnload();
};

/// Why a bundle cannot be had.
struct DownloadError {
    std::string text;
    /// The server was out of reach, which is everyday trouble and no fault.
    bool isOutage = false;

    explicit operator bool() const { return !text.empty(); }
};

/// Work that the bundle manager moves on every frame.
class VornelliAdsAssetBundleLoadOperation {
public:
    virtual ~VornelliAdsAssetBundleLoadOperation() = default;

    /// False once there is nothing left to move on.
    virtual bool Update() = 0;
    virtual bool IsDone() const = 0;
};

/// Ends when the operation is done.
Routine untilDone(std::shared_ptr<const VornelliAdsAssetBundleLoadOperation> operation);

class VornelliAdsAssetBundleDownloadOperation : public VornelliAdsAssetBundleLoadOperation {
public:
    explicit VornelliAdsAssetBundleDownloadOperation(std::string name)
        : assetBundleName(std::move(name)) {}

    const std::string assetBundleName;
    /// Once it is done, there is either a bundle or an error.
    std::shared_ptr<AssetBundle> assetBundle;
    DownloadError error;

    bool Update() override;
    bool IsDone() const override { return done; }
    virtual std::string GetSourceURL() const = 0;

private:
    virtual bool downloadIsDone() = 0;
    virtual void FinishDownload() = 0;

    bool done = false;
};

class VornelliAdsAssetBundleDownloadFromWebOperation
    : public VornelliAdsAssetBundleDownloadOperation {
public:
    VornelliAdsAssetBundleDownloadFromWebOperation(std::string name, BundleRequest request)
        : VornelliAdsAssetBundleDownloadOperation(std::move(name)), request_(std::move(request)) {}

    std::string GetSourceURL() const override { return request_.url(); }

private:
    bool downloadIsDone() override { return request_.isDone(); }
    void FinishDownload() override;

    BundleRequest request_;
};

/// Reads a bundle that ships with the game.
class ShippedBundleOperation : public VornelliAdsAssetBundleDownloadOperation {
public:
    ShippedBundleOperation(std::string name, std::string file)
        : VornelliAdsAssetBundleDownloadOperation(std::move(name)), file_(std::move(file)) {}

    std::string GetSourceURL() const override { return file_; }

private:
    bool downloadIsDone() override { return true; }
    void FinishDownload() override;

    std::string file_;
};

/// An operation's wait for a bundle with all its dependencies.
class BundleWait {
public:
    explicit BundleWait(std::string name) : m_AssetBundleName(std::move(name)) {}

    /// Ends the wait and gives the bundle once it is ready; ends it and logs why when it fails.
    AssetBundle* poll();
    bool isOver() const { return isOver_; }

private:
    std::string m_AssetBundleName;
    bool isOver_ = false;
};

class VornelliAdsAssetBundleLoadAssetOperation : public VornelliAdsAssetBundleLoadOperation {
public:
    /// Null until the asset is loaded, and when it is no `T`.
    template <class T>
    std::shared_ptr<const T> GetAsset() const {
        const auto* typed = std::any_cast<std::shared_ptr<const T>>(&asset_);
        return typed ? *typed : nullptr;
    }

protected:
    std::any asset_;
};

/// Takes the named asset from a bundle as one type.
using AssetType = std::any (*)(AssetBundle&, const std::string& name);

template <class T>
std::any assetOfType(AssetBundle& bundle, const std::string& name) {
    return bundle.load<T>(name);
}

class VornelliAdsAssetBundleLoadAssetOperationFull
    : public VornelliAdsAssetBundleLoadAssetOperation {
public:
    VornelliAdsAssetBundleLoadAssetOperationFull(std::string bundleName, std::string assetName,
                                                 AssetType type)
        : wait_(std::move(bundleName)), m_AssetName(std::move(assetName)), m_Type(type) {}

    bool Update() override;
    bool IsDone() const override { return wait_.isOver(); }

private:
    BundleWait wait_;
    std::string m_AssetName;
    AssetType m_Type;
};

/// Hands the manifest to the manager.
class VornelliAdsAssetBundleLoadManifestOperation
    : public VornelliAdsAssetBundleLoadAssetOperationFull {
public:
    explicit VornelliAdsAssetBundleLoadManifestOperation(std::string bundleName);

    bool Update() override;
};

/// A load that is done from the start, with an asset that came from elsewhere.
class VornelliAdsAssetBundleLoadAssetOperationSimulation
    : public VornelliAdsAssetBundleLoadAssetOperation {
public:
    template <class T>
    explicit VornelliAdsAssetBundleLoadAssetOperationSimulation(std::shared_ptr<const T> object) {
        asset_ = std::move(object);
    }

    bool Update() override { return false; }
    bool IsDone() const override { return true; }
};

/// Loads one of the game's scenes once a bundle that it needs is there.
class VornelliAdsAssetBundleLoadLevelOperation : public VornelliAdsAssetBundleLoadOperation {
public:
    VornelliAdsAssetBundleLoadLevelOperation(std::string bundleName, std::string levelName,
                                             bool isAdditive)
        : wait_(std::move(bundleName)),
          m_LevelName(std::move(levelName)),
          m_IsAdditive(isAdditive) {}

    bool Update() override;
    bool IsDone() const override;

private:
    BundleWait wait_;
    std::string m_LevelName;
    bool m_IsAdditive;
    std::shared_ptr<const SceneLoad> m_Request;
};

}  // namespace Vornelli::Ads::AssetBundles
