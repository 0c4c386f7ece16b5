#pragma once

#include <optional>
#include <set>

#include "VnAds/VNADS_SETTING.h"
#include "VnAds/records.h"

namespace Vornelli::Ads {

class Infomation;

/// The house ads: posters, a wall and icons that advertise the maker's other apps.
/// Each request downloads what it needs, and reports a failure when that cannot be had.
/// Records that are handed to a callback last only for that call.
class VornelliAds : public Component {
public:
    using Loaded = std::function<void(bool)>;
    using MetaLoaded = std::function<void(bool, const vnAdsMetaData*)>;
    using InterstitialLoaded =
        std::function<void(bool, const vnAdsMeta*, const vnAdsInterContent*)>;
    using IconsLoaded = std::function<void(bool, const vnAdsNativeData*)>;

    /// In place of an app id: whichever app's turn it is.
    static constexpr int nextInTurn = -1;

    /// The parent of the interstitial, the wall and the information panel.
    Ref<Object> uiParent;
    /// The apps with valid metadata, in its order.
    std::vector<int> AppIDs;
    std::optional<std::set<int>> ExcludeAppIDs;

    /// The kept one, or else the scene's; null when there is neither.
    static Ref<VornelliAds> Instance();
    /// Raised when a house ad has opened a store page.
    static Event<const vnAdsMeta&, AdsType>& OnAdsSuccess();

    static void SetParents(Ref<Object> parent);
    static void SetExcludeAppIds(const std::vector<int>& appIDs);
    static void DeleteExcludeAppIds();

    static void LoadMeta(MetaLoaded loaded);
    static void GetInterstitial(int appID, InterstitialLoaded loaded);
    static void GetInterstitial(InterstitialLoaded loaded);
    static void ShowInterstitial(int appID = nextInTurn, Loaded loaded = {});
    /// Until the icons are loaded this only loads them, and reports false.
    static void ShowWall(const Loaded& loaded = {});
    /// The icons of all the other apps, the excluded ones too.
    static void GetIconsData(IconsLoaded loaded);
    static void GetIconDatas(IconsLoaded loaded) { GetIconsData(std::move(loaded)); }
    static void ShowIcons(Ref<Object> parent, Loaded loaded = {});
    static void LoadNativeIcons(Ref<Object> parent, Loaded loaded = {});

    static bool IsLoadedMeta() { return instance && instance->metas_.isUsable(); }
    static bool IsLoadedInterstitial() { return instance && instance->posters_.isUsable(); }
    static bool IsLoadedWall() { return instance && instance->icons_.isUsable(); }
    static bool IsLoadedIcon() { return instance && instance->hasListedIcons_; }

    static bool MetaValidate(const vnAdsMeta* meta);

    /// Null until they are loaded.
    std::shared_ptr<const vnAdsMetaData>& Metas() { return metas_.data; }
    std::shared_ptr<const vnAdsInterData>& InterContents() { return posters_.data; }
    std::shared_ptr<const vnAdsWallData>& WallContents() { return icons_.data; }

    Ref<Object> UIParent() const { return uiParent; }

    /// A set as large as the whole catalogue excludes nothing, so that there is something to show.
    bool IsExclude(const vnAdsMeta& meta) const;
    /// Opens the app's store page.
    void SelectContent(const vnAdsMeta& meta, AdsType type) const;
    Infomation& CreateInformation() const;

private:
    /// A record that is downloaded once, by one request at a time.
    template <class Data>
    struct Download {
        VNADS_SETTING::Source source;
        std::shared_ptr<const Data> data = nullptr;
        bool isLoading = false;

        bool isUsable() const { return data && !data->contents.empty(); }
    };

    void onCreate() override;
    void onDestroy() override;

    Routine initialize();
    template <class Data>
    Routine LoadAssetCo(Download<Data>* download);
    Routine loadMetas(MetaLoaded loaded = {});
    /// Nothing is downloaded when the metadata cannot be had.
    template <class Data>
    Routine loadAfterMetas(Download<Data>* download, Action then);

    void pickInterstitial(int appID, const InterstitialLoaded& loaded);
    /// Moves the round-robin on; null when no poster has metadata.
    const vnAdsInterContent* takeTurn();
    int skipExcluded(int turn) const;
    void listIcons(const IconsLoaded& loaded);

    static inline Ref<VornelliAds> instance;
    Download<vnAdsMetaData> metas_{VNADS_SETTING::META};
    Download<vnAdsInterData> posters_{VNADS_SETTING::INTERSTITIAL};
    Download<vnAdsWallData> icons_{VNADS_SETTING::WALL};
    bool hasListedIcons_ = false;
    bool isCompleteInit = false;
    int interCounter = 0;
    /// Empty when there is no server to ask.
    std::string AssetUrl;
};

}  // namespace Vornelli::Ads
