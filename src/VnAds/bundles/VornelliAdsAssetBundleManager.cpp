/*
 * Keeps the tables of asset bundles and moves their loading on. A request remaps the name to a
 * variant, starts the downloads of the bundle and its dependencies, and adds an operation that
 * waits for them. `onUpdate` advances the operations in order and files each finished download as
 * a loaded bundle or an error, where the waiting operations find it. The static methods share one
 * `State` held by the application. The address has to be set before `Initialize`, and that has to
 * finish before other bundles are asked for, since the manifest gives variants, hashes and
 * dependencies.
 */
#include "VnAds/bundles/VornelliAdsAssetBundleManager.h"

#include <set>

#include "platform/Files.h"

namespace Vornelli::Ads::AssetBundles {
namespace {

using Manager = VornelliAdsAssetBundleManager;
using Names = std::vector<std::string>;

constexpr std::string_view fileScheme = "file://";

// `recordOutcome` moves a bundle's name from `m_DownloadingBundles` to either
// `m_LoadedAssetBundles` or `m_DownloadingErrors`. `m_Dependencies` lists names with their variant
// already chosen, without the bundle itself.
struct State {
    Ref<Manager> component;
    Manager::LogMode m_LogMode = Manager::LogMode::All;
    std::string m_BaseDownloadingURL;
    Names m_ActiveVariants;
    std::vector<Manager::UrlOverride> urlOverrides;
    std::shared_ptr<const platform::BundleManifest> m_AssetBundleManifest;
    std::map<std::string, LoadedAssetBundle> m_LoadedAssetBundles;
    std::map<std::string, DownloadError> m_DownloadingErrors;
    std::set<std::string> m_DownloadingBundles;
    std::vector<std::shared_ptr<VornelliAdsAssetBundleLoadOperation>> m_InProgressOperations;
    std::map<std::string, Names> m_Dependencies;
    std::set<std::string> loggedFailures;
};

State& state() {
    return app().state<State>();
}

template <class Operation, class... Args>
std::shared_ptr<Operation> start(Args&&... args) {
    // The component is made with the first operation, because its `onUpdate` is what moves
    // operations on.
    if (!state().component) {
        state().component = newPersistentObject("AssetBundleManager").add<Manager>();
    }
    auto operation = std::make_shared<Operation>(std::forward<Args>(args)...);
    state().m_InProgressOperations.push_back(operation);
    return operation;
}

std::string asFolder(const std::string& url) {
    return url.ends_with('/') ? url : url + '/';
}

Names withDependencies(const std::string& name) {
    Names names{name};
    const auto found = state().m_Dependencies.find(name);
    if (found != state().m_Dependencies.end()) {
        names.insert(names.end(), found->second.begin(), found->second.end());
    }
    return names;
}

std::string RemapVariantName(const std::string& name) {
    if (!state().m_AssetBundleManifest) return name;
    // "vnadswall" and "vnadswall.en" both give the stem "vnadswall."; the dot keeps a bundle such
    // as "vnadswall2.ko" out of the candidates.
    const std::string stem = name.substr(0, name.find('.')) + '.';
    Names candidates = state().m_AssetBundleManifest->bundlesWithVariant();
    std::erase_if(candidates, [&](const std::string& each) { return !each.starts_with(stem); });

    // Earlier variants are preferred. With "ko" active, "vnadswall" becomes "vnadswall.ko" if the
    // manifest lists it. Otherwise the first candidate is taken, and a bundle without variants
    // keeps its name.
    for (const std::string& variant : state().m_ActiveVariants) {
        if (std::ranges::count(candidates, stem + variant) > 0) return stem + variant;
    }
    return candidates.empty() ? name : candidates.front();
}

std::string GetAssetBundleBaseDownloadingURL(const std::string& name) {
    for (const auto& handler : state().urlOverrides) {
        if (auto base = handler(name)) return *base;
    }
    return state().m_BaseDownloadingURL;
}

/// False for a source that is neither on the web nor among the streaming assets.
bool startDownload(const std::string& name, const std::string& url, const std::string& hash) {
    if (platform::isWebUrl(url)) {
        start<VornelliAdsAssetBundleDownloadFromWebOperation>(name, BundleRequest(url, hash));
        return true;
    }
    // `SetSourceAssetBundleDirectory` puts the scheme in front on desktop, but the folder test
    // below needs a plain path.
    const std::string file = url.substr(url.starts_with(fileScheme) ? fileScheme.size() : 0);
    if (!file.starts_with(app().facts().streamingFolder)) return false;
    start<ShippedBundleOperation>(name, file);
    return true;
}

/// True when the bundle has been asked for before.
bool LoadAssetBundleInternal(const std::string& name, bool isManifest) {
    State& all = state();
    if (all.m_LoadedAssetBundles.contains(name)) {
        ++all.m_LoadedAssetBundles[name].m_ReferencedCount;
        return true;
    }
    // A recorded error counts as asked for too: later requests meet the same error and start no
    // new download.
    if (all.m_DownloadingBundles.contains(name) || all.m_DownloadingErrors.contains(name)) {
        return true;
    }

    const std::string base = asFolder(GetAssetBundleBaseDownloadingURL(name));
    // The manifest's own bundle has no hash to look up yet. For any other, the caller must have
    // made sure that a manifest is there.
    if (startDownload(name, base + name,
                      isManifest ? "" : all.m_AssetBundleManifest->hashOf(name))) {
        all.m_DownloadingBundles.insert(name);
    } else {
        // Filed as an error at once, so that the waiting operation ends with this reason.
        all.m_DownloadingErrors[name].text =
            fmt::format("Can't load bundle {}: a source such as {} is not supported", name, base);
    }
    return false;
}

void LoadDependencies(const std::string& name) {
    Names dependencies = state().m_AssetBundleManifest->allDependencies(name);
    for (std::string& dependency : dependencies) dependency = RemapVariantName(dependency);
    state().m_Dependencies[name] = dependencies;
    // Dependencies of these dependencies are not looked up here, so the manifest's list has to
    // contain the indirect ones.
    for (const std::string& dependency : dependencies) LoadAssetBundleInternal(dependency, false);
}

void releaseBundle(const std::string& name) {
    DownloadError error;
    LoadedAssetBundle* loaded = Manager::GetLoadedAssetBundle(name, error);
    if (!loaded || --loaded->m_ReferencedCount > 0) return;
    loaded->OnUnload();
    state().m_LoadedAssetBundles.erase(name);
}

void recordOutcome(const VornelliAdsAssetBundleDownloadOperation& download) {
    const std::string& name = download.assetBundleName;
    if (download.assetBundle) {
        // The entry is made here with a reference count of 1, which stands for the request that
        // started the download.
        state().m_LoadedAssetBundles[name].m_AssetBundle = download.assetBundle;
    } else {
        state().m_DownloadingErrors[name] = {
            fmt::format("Failed downloading bundle {} from {}: {}", name, download.GetSourceURL(),
                        download.error.text),
            download.error.isOutage};
    }
    state().m_DownloadingBundles.erase(name);
}

}  // namespace

Names& Manager::ActiveVariants() {
    return state().m_ActiveVariants;
}

std::string& Manager::BaseDownloadingURL() {
    return state().m_BaseDownloadingURL;
}

std::vector<Manager::UrlOverride>& Manager::overrideBaseDownloadingURL() {
    return state().urlOverrides;
}

Manager::LogMode& Manager::logMode() {
    return state().m_LogMode;
}

void Manager::SetSourceAssetBundleURL(const std::string& absolutePath) {
    BaseDownloadingURL() =
        asFolder(absolutePath) + VornelliAdsAssetBundleUtility::GetPlatformName() + '/';
}

void Manager::SetSourceAssetBundleDirectory(const std::string& relativePath) {
    const platform::DeviceFacts& facts = app().facts();
    const std::string scheme(facts.platform == platform::Platform::desktop ? fileScheme : "");
    BaseDownloadingURL() = scheme + facts.streamingFolder + relativePath;
}

void Manager::SetDevelopmentAssetBundleServer() {
    constexpr const char* blanks = " \t\r\n";
    const auto& files = app().service<platform::Files>();
    const std::string file = app().facts().assetFolder + "/AssetBundleServerURL.txt";
    std::string url = files.exists(file) ? files.read(file) : "";
    // For "  abc \n" this cuts everything after the c, and `substr` below drops the two leading
    // blanks. In a text of blanks alone the search gives `npos`, and `npos` + 1 is 0, so all of it
    // is erased and the address stays as it was.
    url.erase(url.find_last_not_of(blanks) + 1);
    if (!url.empty()) SetSourceAssetBundleURL(url.substr(url.find_first_not_of(blanks)));
}

std::shared_ptr<VornelliAdsAssetBundleLoadManifestOperation> Manager::Initialize(
    const std::string& manifestAssetBundleName) {
    // Loaded as the manifest, so that neither a hash nor dependencies are asked of a manifest that
    // isn't there yet.
    LoadAssetBundle(manifestAssetBundleName, true);
    return start<VornelliAdsAssetBundleLoadManifestOperation>(manifestAssetBundleName);
}

std::shared_ptr<VornelliAdsAssetBundleLoadAssetOperation> Manager::LoadAssetAsync(
    const std::string& assetBundleName, const std::string& assetName, AssetType type) {
    // `LoadAssetBundle` doesn't remap, so the chosen name has to go to both the load and the
    // waiting operation, or the wait would miss the bundle.
    const std::string name = RemapVariantName(assetBundleName);
    LoadAssetBundle(name);
    return start<VornelliAdsAssetBundleLoadAssetOperationFull>(name, assetName, type);
}

std::shared_ptr<VornelliAdsAssetBundleLoadOperation> Manager::LoadLevelAsync(
    const std::string& assetBundleName, const std::string& levelName, bool isAdditive) {
    const std::string name = RemapVariantName(assetBundleName);
    LoadAssetBundle(name);
    return start<VornelliAdsAssetBundleLoadLevelOperation>(name, levelName, isAdditive);
}

// Without a manifest an ordinary load starts nothing, and an operation waiting for it ends with an
// error in `BundleWait::poll`. Dependencies are requested only when the bundle itself was not
// asked for before.
void Manager::LoadAssetBundle(const std::string& assetBundleName,
                              bool isLoadingAssetBundleManifest) {
    if (isLoadingAssetBundleManifest) {
        LoadAssetBundleInternal(assetBundleName, true);
    } else if (state().m_AssetBundleManifest && !LoadAssetBundleInternal(assetBundleName, false)) {
        LoadDependencies(assetBundleName);
    }
}

void Manager::UnloadAssetBundle(const std::string& assetBundleName) {
    const std::string name = RemapVariantName(assetBundleName);
    // The bundle goes before its dependencies, because `releaseBundle` finds it only while they
    // are all loaded. Their list is erased last, since that lookup reads it.
    std::ranges::for_each(withDependencies(name), releaseBundle);
    state().m_Dependencies.erase(name);
}

LoadedAssetBundle* Manager::GetLoadedAssetBundle(const std::string& assetBundleName,
                                                 DownloadError& error) {
    // Null without an error means that something has not arrived yet. A failed dependency fills
    // `error` just as the bundle's own failure does.
    for (const std::string& name : withDependencies(assetBundleName)) {
        const auto failed = state().m_DownloadingErrors.find(name);
        if (failed != state().m_DownloadingErrors.end()) error = failed->second;
        if (!IsAssetBundleDownloaded(name)) return nullptr;
    }
    // The loop has checked the bundle itself, so `[]` finds an entry here and never makes one.
    return &state().m_LoadedAssetBundles[assetBundleName];
}

bool Manager::IsAssetBundleDownloaded(const std::string& assetBundleName) {
    return state().m_LoadedAssetBundles.contains(assetBundleName);
}

void Manager::Log(LogType logType, const std::string& text) {
    using platform::LogLevel;
    // Indexed by the value of `LogType`, so the order has to match that enumeration.
    constexpr LogLevel levels[] = {LogLevel::info, LogLevel::warning, LogLevel::error};
    if (logType != LogType::Error && logMode() != LogMode::All) return;
    platform::writeLog(levels[int(logType)], "[AssetBundleManager] " + text);
}

void Manager::logFailure(const DownloadError& error) {
    // Several operations can wait for the same failed bundle, so each text is logged once.
    if (!state().loggedFailures.insert(error.text).second) return;
    platform::writeLog(error.isOutage ? platform::LogLevel::warning : platform::LogLevel::error,
                       error.text);
}

bool Manager::isUnderWay(const std::string& assetBundleName) {
    return std::ranges::any_of(withDependencies(assetBundleName), [](const std::string& name) {
        return state().m_DownloadingBundles.contains(name);
    });
}

void Manager::setManifest(std::shared_ptr<const platform::BundleManifest> manifest) {
    state().m_AssetBundleManifest = std::move(manifest);
}

void Manager::onUpdate() {
    auto& operations = state().m_InProgressOperations;
    for (std::size_t i = 0; i < operations.size();) {
        // The copy keeps the operation alive for `recordOutcome` after it is erased from the list.
        // `i` stays put then, as the next operation has moved into its place.
        const auto operation = operations[i];
        if (operation->Update()) {
            ++i;
            continue;
        }
        operations.erase(operations.begin() + std::ptrdiff_t(i));
        if (auto* download = dynamic_cast<VornelliAdsAssetBundleDownloadOperation*>(&*operation)) {
            // Downloads are started before the operations that wait for them, so those stand later
            // in the list and find the outcome in this same pass.
            recordOutcome(*download);
        }
    }
}

}  // namespace Vornelli::Ads::AssetBundles
