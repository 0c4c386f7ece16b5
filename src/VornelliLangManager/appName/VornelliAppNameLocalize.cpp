#include "VornelliLangManager/appName/VornelliAppNameLocalize.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/assets/Json.h"

namespace Vornelli::AppNameLocalize {
namespace {

struct Cache {
    std::shared_ptr<const AppNameLocalizeData> data;
};

bool isChinese(SystemLanguage language) {
    return language == SystemLanguage::Chinese || language == SystemLanguage::ChineseSimplified;
}

}  // namespace

READ_JSON_FIELDS(AppNameLocalizeDetails, Language, AppName)
READ_JSON_FIELDS(AppNameLocalizeData, Languages)

std::string AppNameLocalizeUtils::GetLangCode(SystemLanguage language) {
    using enum SystemLanguage;
    switch (language) {
        case Chinese: return "zh-CN";
        case ChineseSimplified: return "zh-rCN";
        case ChineseTraditional: return "zh-rTW";
        case Arabic:
        case English:
        case French:
        case German:
        case Indonesian:
        case Italian:
        case Japanese:
        case Korean:
        case Russian:
        case Spanish:
        // For these the tag is the code, so Japanese gives "ja".
        case Thai: return lang::SystemLanguageEx::getTag(language);
        default:
            engine::logError("認識できない言語 {}", lang::SystemLanguageEx::getName(language));
            return "";
    }
}

AppNameLocalizeDetails AppNameLocalizeData::GetDetail(SystemLanguage language) const {
    const auto own = std::ranges::find(Languages, language, &AppNameLocalizeDetails::Language);
    if (own != Languages.end()) return *own;
    const auto chinese =
        std::ranges::find_if(Languages, isChinese, &AppNameLocalizeDetails::Language);
    // The result carries the language asked for, not the entry's: Chinese, with only Simplified
    // listed, comes back as Chinese with the Simplified name.
    if (isChinese(language) && chinese != Languages.end()) return {language, chinese->AppName};
    return GetDefaultDetails(language);
}

AppNameLocalizeDetails AppNameLocalizeData::GetDefaultDetails(SystemLanguage language) const {
    // The first entry keeps its own language; `language` is used only when the list is empty.
    if (!Languages.empty()) return Languages.front();
    engine::logWarning("The app names have no language; the installed name stands in");
    return {language, engine::app().facts().appName};
}

bool AppNameLocalizeData::HasChinese() const {
    return std::ranges::any_of(Languages, isChinese, &AppNameLocalizeDetails::Language);
}

namespace VornelliAppNameLocalize {

std::shared_ptr<const AppNameLocalizeData> LoadData() {
    return engine::assets().data<AppNameLocalizeData>("VornelliAppName/LocalizeData");
}

std::shared_ptr<const AppNameLocalizeData> GetData() {
    auto& data = engine::app().state<Cache>().data;
    // Only a load that succeeded is kept, so a missing asset is looked up again at each call.
    if (!data) data = LoadData();
    return data;
}

bool HasLanguage() {
    const auto data = GetData();
    // False both for a missing asset and for one without entries.
    return data && data->HasLanguage();
}

}  // namespace VornelliAppNameLocalize

}  // namespace Vornelli::AppNameLocalize
