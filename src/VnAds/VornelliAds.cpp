/*
 * Answers house-ad requests through one kept component: the static calls find the instance and run
 * a coroutine on it, which reports through a callback. A request that has to load waits until
 * `initialize` has finished, then fetches the metadata and, if needed, the record of its own kind,
 * and matches the two by app id. Usable records stay in `metas_`, `posters_` and `icons_`, where
 * later requests find them. The interstitial turn is saved in the key-value store and read back in
 * `onCreate`.
 */
#include "VnAds/VornelliAds.h"

#include "VnAds/bundles/VornelliAdsAssetBundleManager.h"
#include "VnAds/info/VornelliInfo.h"
#include "VnAds/views/InterstitialView.h"
#include "VnAds/views/NativeIcon.h"
#include "VnAds/views/WallView.h"
#include "engine/assets/KeyValueStore.h"

namespace Vornelli::Ads {
namespace {

using Bundles = AssetBundles::VornelliAdsAssetBundleManager;
using Info::VornelliInfo;

struct Listeners {
    Event<const vnAdsMeta&, AdsType> adsSuccess;
};

void report(const VornelliAds::Loaded& loaded, bool success) {
    if (loaded) loaded(success);
}

SystemLanguage adLanguage(const Info::VornelliInfoData& info) {
    const SystemLanguage own = Info::deviceLanguage();
    return std::ranges::count(info.LangDatas, own) > 0 ? own : info.DefaultLang;
}

}  // namespace

Ref<VornelliAds> VornelliAds::Instance() {
    if (!instance) instance = app().world().sceneRoot().getBelow<VornelliAds>();
    return instance;
}

Event<const vnAdsMeta&, AdsType>& VornelliAds::OnAdsSuccess() {
    return app().state<Listeners>().adsSuccess;
}

void VornelliAds::SetParents(Ref<Object> parent) {
    if (Instance()) instance->uiParent = parent;
}

void VornelliAds::SetExcludeAppIds(const std::vector<int>& appIDs) {
    if (Instance()) instance->ExcludeAppIDs.emplace(appIDs.begin(), appIDs.end());
}

void VornelliAds::DeleteExcludeAppIds() {
    if (Instance()) instance->ExcludeAppIDs.reset();
}

void VornelliAds::LoadMeta(MetaLoaded loaded) {
    if (!Instance()) return loaded(false, nullptr);
    instance->run(instance->loadMetas(std::move(loaded)));
}

void VornelliAds::GetInterstitial(int appID, InterstitialLoaded loaded) {
    if (!Instance()) return loaded(false, nullptr, nullptr);
    instance->run(instance->loadAfterMetas(
        &instance->posters_,
        [appID, loaded = std::move(loaded)] { instance->pickInterstitial(appID, loaded); }));
}

void VornelliAds::GetInterstitial(InterstitialLoaded loaded) {
    GetInterstitial(nextInTurn, std::move(loaded));
}

void VornelliAds::ShowInterstitial(int appID, Loaded loaded) {
    GetInterstitial(appID, [loaded = std::move(loaded)](bool success, const vnAdsMeta* meta,
                                                        const vnAdsInterContent* content) {
        if (success) InterstitialView::Create(*instance, *content, *meta);
        report(loaded, success);
    });
}

void VornelliAds::ShowWall(const Loaded& loaded) {
    if (!Instance()) return report(loaded, false);
    if (IsLoadedWall()) {
        report(loaded, true);
        WallView::Create(*instance);
    } else {
        instance->run(
            instance->loadAfterMetas(&instance->icons_, [loaded] { report(loaded, false); }));
    }
}

void VornelliAds::GetIconsData(IconsLoaded loaded) {
    if (!Instance()) return loaded(false, nullptr);
    instance->run(instance->loadAfterMetas(
        &instance->icons_, [loaded = std::move(loaded)] { instance->listIcons(loaded); }));
}

void VornelliAds::ShowIcons(Ref<Object> parent, Loaded loaded) {
    GetIconsData([parent, loaded = std::move(loaded)](bool success, const vnAdsNativeData* data) {
        // The parent is tested only after the load, which can take many frames in which it may go
        // away.
        if (!success || !parent) return report(loaded, false);
        bool isAnyShown = false;
        for (const vnAdsNativeContent& content : data->Contents) {
            // `listIcons` leaves the excluded apps in, so they are dropped here. When nothing
            // remains, the report is false.
            if (instance->IsExclude(content.Meta)) continue;
            NativeIcon::Create(*instance, *parent, content);
            isAnyShown = true;
        }
        report(loaded, isAnyShown);
    });
}

void VornelliAds::LoadNativeIcons(Ref<Object> parent, Loaded loaded) {
    ShowIcons(parent, std::move(loaded));
}

bool VornelliAds::MetaValidate(const vnAdsMeta* meta) {
    return meta && meta->appID > 0 && !meta->androidUrl.empty();
}

bool VornelliAds::IsExclude(const vnAdsMeta& meta) const {
    // With 5 apps in the metadata, a set of 4 is applied but a set of 5 is ignored. Only the sizes
    // are compared, so ids that the metadata doesn't know count too.
    return ExcludeAppIDs && metas_.data && ExcludeAppIDs->size() < metas_.data->contents.size() &&
           ExcludeAppIDs->contains(meta.appID);
}

void VornelliAds::SelectContent(const vnAdsMeta& meta, AdsType type) const {
    if (app().openUrl(meta.androidUrl)) OnAdsSuccess()(meta, type);
}

Infomation& VornelliAds::CreateInformation() const {
    return Infomation::Create(uiParent);
}

void VornelliAds::onCreate() {
    // A component that loses the claim only passes its parent on to the kept instance and starts
    // no initialisation of its own.
    if (!claimInstance(instance, *this)) return SetParents(uiParent);
    object().keepAcrossScenes();
    interCounter = keyValueStore().getInt(VNADS_SETTING::PP_INTER_COUNT);
    run(initialize());
}

void VornelliAds::onDestroy() {
    // A duplicate that goes away must leave the shared listeners alone.
    if (instance.get() == this) OnAdsSuccess().clear();
}

// The settings come first, since they give the address and the language variant. The manifest
// follows, and needs the address to be set, because `Initialize` starts its download at once.
Routine VornelliAds::initialize() {
    auto info = VornelliInfo::GetInfoCol([this](const Info::VornelliInfoData& settings) {
        AssetUrl = settings.VnAdsGetUrl;
        Bundles::ActiveVariants().assign(
            1, VNADS_SETTING::getVariantStgForVnAds(adLanguage(settings)));
    });
    co_await info;
    if (!AssetUrl.empty()) {
        Bundles::SetSourceAssetBundleURL(AssetUrl);
        auto manifest = AssetBundles::untilDone(Bundles::Initialize());
        co_await manifest;
    }
    // Set even when there is no address or the manifest failed, or else requests would wait in
    // `LoadAssetCo` for ever.
    isCompleteInit = true;
}

// A request that finds a download running waits for it, then looks again and uses its result.
// Nothing suspends between that look and `isLoading = true`, so two requests can't both start one.
// After a failure `data` is null and a later request gets through again.
template <class Data>
Routine VornelliAds::LoadAssetCo(Download<Data>* download) {
    while (!isCompleteInit || download->isLoading) co_await nextFrame();
    if (download->isUsable() || AssetUrl.empty() || !app().isNetworkReachable()) co_return;

    download->isLoading = true;
    const auto operation = Bundles::LoadAssetAsync(download->source.bundle, download->source.asset,
                                                   AssetBundles::assetOfType<Data>);
    auto done = AssetBundles::untilDone(operation);
    co_await done;
    download->data = operation->template GetAsset<Data>();
    download->isLoading = false;
}

Routine VornelliAds::loadMetas(MetaLoaded loaded) {
    auto load = LoadAssetCo(&metas_);
    co_await load;
    if (metas_.isUsable()) {
        // This runs again for metadata that is already loaded; without the clearing, the ids would
        // pile up.
        AppIDs.clear();
        for (const vnAdsMeta& meta : metas_.data->contents) {
            if (MetaValidate(&meta)) AppIDs.push_back(meta.appID);
        }
    }
    if (loaded) loaded(metas_.isUsable(), metas_.data.get());
}

// `then` runs after a failure too, so it has to test the records itself.
template <class Data>
Routine VornelliAds::loadAfterMetas(Download<Data>* download, Action then) {
    auto metas = loadMetas();
    co_await metas;
    if (metas_.isUsable()) {
        auto load = LoadAssetCo(download);
        co_await load;
    }
    then();
}

void VornelliAds::pickInterstitial(int appID, const InterstitialLoaded& loaded) {
    if (!metas_.isUsable() || !posters_.isUsable()) return loaded(false, nullptr, nullptr);
    // An id above 0 asks for that app and leaves the counter alone; any other value uses up a
    // turn.
    const vnAdsInterContent* content = appID > 0 ? posters_.data->find(appID) : takeTurn();
    if (appID <= 0 && !content) return loaded(false, nullptr, nullptr);
    // For a named app without a poster the metadata is still looked up and handed over, with false
    // as the result.
    const vnAdsMeta* meta = metas_.data->find(content ? content->appID : appID);
    loaded(meta && content, meta, content);
}

const vnAdsInterContent* VornelliAds::takeTurn() {
    const auto& posters = posters_.data->contents;
    const int count = int(posters.size());
    // A counter outside the list starts over at 0. This also closes the circle: after the last of
    // 3 posters the counter is 3.
    const int first = skipExcluded(interCounter >= 0 && interCounter < count ? interCounter : 0);

    // The first choice needs a store page. Those after it, and it at last, need only an id.
    for (int tries = 0; tries <= count; ++tries) {
        // With 3 posters and `first` 1, the places tried are 1, 2, 0 and 1 again.
        // `pickInterstitial` has made sure that the list isn't empty, so the modulo never divides
        // by 0.
        const int turn = (first + tries) % count;
        const vnAdsMeta* meta = metas_.data->find(posters[std::size_t(turn)].appID);
        if (tries == 0 ? MetaValidate(meta) : meta && meta->appID > 0) {
            interCounter = turn + 1;
            keyValueStore().setInt(VNADS_SETTING::PP_INTER_COUNT, interCounter);
            return &posters[std::size_t(turn)];
        }
    }
    return nullptr;
}

// The counter is read as a place among the allowed apps and comes back as a place among the
// posters.
int VornelliAds::skipExcluded(int turn) const {
    if (!ExcludeAppIDs) return turn;
    // The set starts with the excluded ids, so `insert` refuses those and any repeated id, and
    // each allowed app counts once.
    std::set<int> passed = *ExcludeAppIDs;
    std::vector<int> allowed;
    for (const int id : AppIDs) {
        if (passed.insert(id).second) allowed.push_back(id);
    }
    if (allowed.empty()) return turn;

    // With apps 10, 20 and 30, 20 excluded and turn 1, the allowed ones are 10 and 30, so 30 is
    // wanted and the place of its poster is returned.
    const int wanted = allowed[turn < int(allowed.size()) ? std::size_t(turn) : 0];
    const vnAdsInterContent* poster = posters_.data->find(wanted);
    return poster ? int(poster - posters_.data->contents.data()) : turn;
}

void VornelliAds::listIcons(const IconsLoaded& loaded) {
    if (!metas_.isUsable() || !icons_.isUsable()) return loaded(false, nullptr);
    const auto& metas = metas_.data->contents;
    vnAdsNativeData data;
    for (const vnAdsWallContent& icon : icons_.data->contents) {
        if (icon.appID == VornelliInfo::AppID()) continue;
        const auto meta = std::ranges::find_if(metas, [&](const vnAdsMeta& each) {
            return each.appID == icon.appID && MetaValidate(&each);
        });
        if (meta != metas.end()) data.Contents.push_back({*meta, icon.sprite});
    }
    // Set even when the list comes out empty: `IsLoadedIcon` tells only that the icon records were
    // gone through.
    hasListedIcons_ = true;
    loaded(!data.Contents.empty(), &data);
}

}  // namespace Vornelli::Ads
