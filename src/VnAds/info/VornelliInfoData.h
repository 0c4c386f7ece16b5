#pragma once

#include <optional>

#include "VnAds/Library.h"

namespace Vornelli::Info {

namespace VNINFO_SETTING {
inline const std::string UNIQ_DIR_NAME = "VnInfo/";
inline const std::string DATA_RESOUCES_PATH = UNIQ_DIR_NAME + "VornelliInfoData";
inline constexpr int TIME_OUT = 8;
inline constexpr const char* PP_DATA = "vninfo_app_data";
}  // namespace VNINFO_SETTING

/// What the info server is told about the app and the device.
struct SendData {
    int VnAppID = 0;
    int CurrentInfoVer = 0;
    std::string Lang;
    std::string Device;
    std::string Os;
    std::string AppVer;

    std::string toJson() const;
};

/// The answer of the info server. Its languages are names or numbers, and all of them known.
struct AppClientData {
    int InfoVer = 0;
    std::string ShareTxt;
    std::string ShareUrl_Ios;
    std::string ShareUrl_Android;
    std::string DefaultLang;
    std::string VnAdsGetUrl;
    std::vector<std::string> LangDatas;

    /// Nothing, and a warning in the log, for a text that is no sound answer.
    static std::optional<AppClientData> parse(const std::string& text);
    std::string toJson() const;
};

/// The settings of this app's cross-promotion.
struct VornelliInfoData {
    /// The app's number in the maker's catalogue; 0 when it is not set.
    int AppID = 0;
    std::string ShareTxt;
    std::string ShareUrl_Ios;
    std::string ShareUrl_Android;
    /// The asset gives these two as paths on the maker's servers. Without servers they are empty.
    std::string VnInfoGetUrl;
    std::string VnAdsGetUrl;
    /// The language of the house ads on a device whose own is not among `LangDatas`.
    SystemLanguage DefaultLang = SystemLanguage::English;
    std::vector<SystemLanguage> LangDatas;

    void merge(const AppClientData& answer);
};

void from_json(const Json& json, VornelliInfoData& settings);

SystemLanguage deviceLanguage();

}  // namespace Vornelli::Info
