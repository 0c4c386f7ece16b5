#include "VnAds/sample/VnAdsLoadSample.h"

#include "VnAds/VornelliAds.h"
#include "VnAds/info/VornelliInfo.h"
#include "engine/assets/KeyValueStore.h"

namespace vnAdsLoadSample {
namespace {

using platform::logInfo;
using Vornelli::Ads::VornelliAds;

const char* spelled(bool success) {
    return success ? "True" : "False";
}

VornelliAds::Loaded logsResult(const char* what) {
    return [what](bool success) { logInfo("{} Loaded {}", what, spelled(success)); };
}

void ClickInter() {
    VornelliAds::ShowInterstitial(VornelliAds::nextInTurn, logsResult("Interstitial"));
}

void ClickWall() {
    VornelliAds::ShowWall(logsResult("Wall"));
}

void OnAdsSuccess(const Vornelli::Ads::vnAdsMeta& meta, Vornelli::Ads::AdsType type) {
    constexpr const char* typeNames[] = {"Interstitial", "Wall", "Native"};
    logInfo("Success : {}/{}", meta.appName, typeNames[int(type)]);
}

}  // namespace

void VnAdsLoadSample::onCreate() {
    engine::keyValueStore().deleteAll();
    VornelliAds::SetExcludeAppIds({1, 2});
}

void VnAdsLoadSample::onEnable() {
    VornelliAds::OnAdsSuccess().add(this, OnAdsSuccess);
}

void VnAdsLoadSample::onDisable() {
    VornelliAds::OnAdsSuccess().remove(this);
}

void VnAdsLoadSample::onStart() {
    InterBtn->onClick.add(this, ClickInter);
    WallBtn->onClick.add(this, ClickWall);
    Vornelli::Info::VornelliInfo::GetInfo([label = ShareTxt](const auto& info) {
        if (!label) return;
        label->text = fmt::format("{}\n{}\n{}\n{}\n", info.ShareTxt, info.ShareUrl_Ios,
                                  info.ShareUrl_Android, info.VnAdsGetUrl);
    });
    VornelliAds::ShowIcons(IconParent, logsResult("Icon"));
    VornelliAds::GetIconsData([](bool success, const Vornelli::Ads::vnAdsNativeData* data) {
        logInfo("NativeIcon Loaded {}{}", spelled(success),
                success ? fmt::format("Icons Length {}", data->Contents.size()) : "");
    });
}

}  // namespace vnAdsLoadSample
