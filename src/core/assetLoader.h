#pragma once

#include "core/Game.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleDownloader.h"

namespace poyorin {

/// Fetches the game's downloaded assets from the maker's content server. Callers run its routines
/// on their own components.
class assetLoader : public Component {
public:
    static inline Ref<assetLoader> instance;
    /// The tag of its object, and the path of its template.
    static constexpr const char* tagName = "assetLoader";

    /// Empty when no servers are set.
    static std::string assetBundleUrl();

    /// Loads the manifest, once.
    Routine Initialize();

    /// Hands `callBack` a record or a `Sprite`, or null when it could not be loaded. Offline it
    /// is not called at all.
    template <class T>
    Routine load(const std::string& bundleName, const std::string& assetName,
                 const std::function<void(std::shared_ptr<const T>)>& callBack) {
        return fetch(bundleName, [assetName, callBack](AssetBundle* bundle) {
            if (callBack) callBack(bundle ? bundle->load<T>(assetName) : nullptr);
        });
    }

    /// Only starts the download, so that a later `load` finds the bundle ready.
    template <class T>
    Routine load_notWait(std::string bundleName, const std::string& /*assetName*/) {
        return fetch(std::move(bundleName), nullptr);
    }

private:
    void onCreate() override;
    void onUpdate() override { downloader_.update(); }
    Routine fetch(std::string bundleName, std::function<void(AssetBundle*)> onArrival);

    BundleDownloader downloader_;
    bool startIint = false;
    bool endIint = false;
};

}  // namespace poyorin
