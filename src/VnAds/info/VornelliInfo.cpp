#include "VnAds/info/VornelliInfo.h"

#include "VnAds/info/NetWorkUtil.h"
#include "engine/assets/KeyValueStore.h"

namespace Vornelli::Info {
namespace {

struct Settings {
    VornelliInfoData info =
        *assets().requiredData<VornelliInfoData>(VNINFO_SETTING::DATA_RESOUCES_PATH);
};

}  // namespace

VornelliInfo& VornelliInfo::Instance() {
    if (!instance) newPersistentObject("VornelliInfo").add<VornelliInfo>();
    return *instance;
}

VornelliInfoData& VornelliInfo::Info() {
    return app().state<Settings>().info;
}

Routine VornelliInfo::GetInfoCol(Callback callBack) {
    return Instance().GetInfoCo(std::move(callBack));
}

void VornelliInfo::GetInfo(Callback callBack) {
    Instance().run(GetInfoCol(std::move(callBack)));
}

void VornelliInfo::Validate() {
    if (AppID() != 0) return;
    logWarning(
        "[ヴォルネリ ADS] VornelliInfo.Instance.AppIDの値が0です。"
        "正しいIDをリリースまでに必ず設定してください。");
}

const std::optional<AppClientData>& VornelliInfo::Data() {
    if (!data) data = AppClientData::parse(keyValueStore().getString(VNINFO_SETTING::PP_DATA));
    return data;
}

void VornelliInfo::setData(const AppClientData& answer) {
    data = answer;
    keyValueStore().setString(VNINFO_SETTING::PP_DATA, answer.toJson());
}

void VornelliInfo::onCreate() {
    if (!claimInstance(instance, *this)) return;
    object().keepAcrossScenes();
    run(load());
}

Routine VornelliInfo::load() {
    auto post = NetWorkUtil::PostJson(Info().VnInfoGetUrl, request().toJson(),
                                      std::bind_front(&VornelliInfo::receive, this),
                                      VNINFO_SETTING::TIME_OUT);
    co_await post;
    co_await nextFrame();
    isLoadedData = true;
}

Routine VornelliInfo::GetInfoCo(Callback callBack) const {
    while (!isLoadedData) co_await seconds(0.1);
    callBack(Info());
}

SendData VornelliInfo::request() {
    const platform::DeviceFacts& facts = app().facts();
    const auto& cached = Data();
    return {.VnAppID = AppID(),
            .CurrentInfoVer = cached ? cached->InfoVer : 0,
            .Lang = lang::SystemLanguageEx::getName(deviceLanguage()),
            .Device = facts.platformName(),
            .Os = facts.operatingSystem,
            .AppVer = facts.version};
}

void VornelliInfo::receive(bool success, const std::string& text) {
    if (!success) return;
    if (const auto answer = AppClientData::parse(text)) {
        setData(*answer);
        Info().merge(*answer);
    }
}

}  // namespace Vornelli::Info
