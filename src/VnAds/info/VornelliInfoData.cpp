#include "VnAds/info/VornelliInfoData.h"

#include "VnAds/info/NetWorkUtil.h"
#include "VnAds/info/ServerJson.h"
#include "platform/Http.h"

namespace Vornelli::Info {
namespace {

SystemLanguage languageNamed(const std::string& text) {
    for (int number = 0; number <= int(SystemLanguage::Unknown); ++number) {
        const auto language = SystemLanguage(number);
        if (text == lang::SystemLanguageEx::getName(language) || text == std::to_string(number)) {
            return language;
        }
    }
    throw std::invalid_argument(fmt::format("there is no language \"{:.40}\"", text));
}

}  // namespace

std::string SendData::toJson() const {
    return toText({{"VnAppID", VnAppID},
                   {"CurrentInfoVer", CurrentInfoVer},
                   {"Lang", Lang},
                   {"Device", Device},
                   {"Os", Os},
                   {"AppVer", AppVer}});
}

std::optional<AppClientData> AppClientData::parse(const std::string& text) {
    if (text.empty()) return std::nullopt;
    try {
        const Json json = Json::parse(text);
        AppClientData answer;
        readMember(json, "InfoVer", answer.InfoVer);
        readMember(json, "ShareTxt", answer.ShareTxt);
        readMember(json, "ShareUrl_Ios", answer.ShareUrl_Ios);
        readMember(json, "ShareUrl_Android", answer.ShareUrl_Android);
        readMember(json, "DefaultLang", answer.DefaultLang);
        readMember(json, "VnAdsGetUrl", answer.VnAdsGetUrl);
        readMember(json, "LangDatas", answer.LangDatas);
        languageNamed(answer.DefaultLang);
        std::ranges::for_each(answer.LangDatas, languageNamed);
        return answer;
    } catch (const std::exception& error) {
        logWarning("[VornelliInfo] The answer cannot be read: {:.200}", error.what());
        return std::nullopt;
    }
}

std::string AppClientData::toJson() const {
    return toText({{"InfoVer", InfoVer},
                   {"ShareTxt", ShareTxt},
                   {"ShareUrl_Ios", ShareUrl_Ios},
                   {"ShareUrl_Android", ShareUrl_Android},
                   {"DefaultLang", DefaultLang},
                   {"VnAdsGetUrl", VnAdsGetUrl},
                   {"LangDatas", LangDatas}});
}

void VornelliInfoData::merge(const AppClientData& answer) {
    ShareTxt = answer.ShareTxt;
    ShareUrl_Ios = answer.ShareUrl_Ios;
    ShareUrl_Android = answer.ShareUrl_Android;
    // No address at all is how a server turns the house ads off.
    if (answer.VnAdsGetUrl.empty() || platform::isWebUrl(answer.VnAdsGetUrl)) {
        VnAdsGetUrl = answer.VnAdsGetUrl;
    } else {
        logWarning("[VornelliInfo] \"{:.200}\" is no web address", answer.VnAdsGetUrl);
    }
    DefaultLang = languageNamed(answer.DefaultLang);
    LangDatas.clear();
    for (const std::string& name : answer.LangDatas) LangDatas.push_back(languageNamed(name));
}

void from_json(const Json& json, VornelliInfoData& settings) {
    json.at("AppID").get_to(settings.AppID);
    json.at("ShareTxt").get_to(settings.ShareTxt);
    json.at("ShareUrl_Ios").get_to(settings.ShareUrl_Ios);
    json.at("ShareUrl_Android").get_to(settings.ShareUrl_Android);
    settings.VnInfoGetUrl = NetWorkUtil::serverUrl(json.at("VnInfoGetUrl"));
    settings.VnAdsGetUrl = NetWorkUtil::serverUrl(json.at("VnAdsGetUrl"));
    json.at("DefaultLang").get_to(settings.DefaultLang);
    json.at("LangDatas").get_to(settings.LangDatas);
}

SystemLanguage deviceLanguage() {
    return lang::SystemLanguageEx::fromLocale(app().facts().locale);
}

}  // namespace Vornelli::Info
