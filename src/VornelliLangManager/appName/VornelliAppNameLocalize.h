#pragma once

#include "VornelliLangManager/SystemLanguage.h"
#include "engine/assets/Assets.h"

/// The name under the app's icon in each language, for whatever packages the game.
namespace Vornelli::AppNameLocalize {

using lang::SystemLanguage;

namespace AppNameLocalizeUtils {
/// The Android resource qualifier; empty, with an error in the log, for a language without one.
std::string GetLangCode(SystemLanguage language);
}  // namespace AppNameLocalizeUtils

struct AppNameLocalizeDetails {
    SystemLanguage Language = SystemLanguage::Unknown;
    std::string AppName;

    std::string LanguageCode() const { return AppNameLocalizeUtils::GetLangCode(Language); }
};

struct AppNameLocalizeData {
    /// The first is the default.
    std::vector<AppNameLocalizeDetails> Languages;

    bool HasLanguage() const { return !Languages.empty(); }
    const std::vector<AppNameLocalizeDetails>& GetLanguages() const { return Languages; }
    /// Without any entry, the name that the game is installed under, with a warning.
    AppNameLocalizeDetails GetDefaultDetails(
        SystemLanguage language = SystemLanguage::Unknown) const;
    /// Plain and Simplified Chinese stand in for each other; anything else gets the default.
    AppNameLocalizeDetails GetDetail(SystemLanguage language) const;
    /// Traditional Chinese does not count.
    bool HasChinese() const;
};

void from_json(const engine::Json& json, AppNameLocalizeData& data);

namespace VornelliAppNameLocalize {
/// Null when the asset is missing.
std::shared_ptr<const AppNameLocalizeData> LoadData();
std::shared_ptr<const AppNameLocalizeData> GetData();
bool HasLanguage();
}  // namespace VornelliAppNameLocalize

}  // namespace Vornelli::AppNameLocalize
