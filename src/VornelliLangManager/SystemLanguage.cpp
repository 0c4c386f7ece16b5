/*
 * Translates language values to and from names, locale tags, native names and asset paths. One
 * table, indexed by the enumerator's number, serves both directions: `namesOf` reads it by
 * position, and `fromLocale` searches its tags and turns the position back into a value. Chinese
 * locales branch off before that search, because script or region decides between three values.
 */
#include "VornelliLangManager/SystemLanguage.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace Vornelli::lang::SystemLanguageEx {
namespace {

struct Names {
    std::string_view name;
    std::string_view tag;
};

// The rows must stand in the enumerators' order, as only position ties the two together. A new
// language needs its row at the same place as its enumerator, before Unknown, which has to stay
// last because the size is computed from it.
constexpr std::array<Names, std::size_t(SystemLanguage::Unknown) + 1> namesByValue{{
    {"Afrikaans", "af"},
    {"Arabic", "ar"},
    {"Basque", "eu"},
    {"Belarusian", "be"},
    {"Bulgarian", "bg"},
    {"Catalan", "ca"},
    {"Chinese", "zh"},
    {"Czech", "cs"},
    {"Danish", "da"},
    {"Dutch", "nl"},
    {"English", "en"},
    {"Estonian", "et"},
    {"Faroese", "fo"},
    {"Finnish", "fi"},
    {"French", "fr"},
    {"German", "de"},
    {"Greek", "el"},
    {"Hebrew", "he"},
    {"Hungarian", "hu"},
    {"Icelandic", "is"},
    {"Indonesian", "id"},
    {"Italian", "it"},
    {"Japanese", "ja"},
    {"Korean", "ko"},
    {"Latvian", "lv"},
    {"Lithuanian", "lt"},
    {"Norwegian", "no"},
    {"Polish", "pl"},
    {"Portuguese", "pt"},
    {"Romanian", "ro"},
    {"Russian", "ru"},
    {"SerboCroatian", "sr"},
    {"Slovak", "sk"},
    {"Slovenian", "sl"},
    {"Spanish", "es"},
    {"Swedish", "sv"},
    {"Thai", "th"},
    {"Turkish", "tr"},
    {"Ukrainian", "uk"},
    {"Vietnamese", "vi"},
    {"ChineseSimplified", "zh-CN"},
    {"ChineseTraditional", "zh-TW"},
    {"Unknown", "und"},
}};

// A number outside the enum gives the Unknown row: 99 is cut to 42, the last index, and a negative
// one becomes a huge unsigned value and ends there too.
const Names& namesOf(SystemLanguage language) {
    return namesByValue[std::min(std::size_t(language), namesByValue.size() - 1)];
}

/// A locale names the script, or only the region that uses it.
SystemLanguage chineseOf(std::string_view locale) {
    const auto mentions = [locale](std::string_view word) {
        return locale.find(word) != std::string_view::npos;
    };
    // Script is tested before region, so "zh-Hans-HK" is Simplified although it mentions HK.
    if (mentions("Hans")) return SystemLanguage::ChineseSimplified;
    if (std::ranges::any_of(std::array{"Hant", "TW", "HK", "MO"}, mentions)) {
        return SystemLanguage::ChineseTraditional;
    }
    // Only a bare "zh" stays plain Chinese; "zh_CN" becomes Simplified.
    return locale == "zh" ? SystemLanguage::Chinese : SystemLanguage::ChineseSimplified;
}

}  // namespace

std::string getName(SystemLanguage language) {
    return std::string(namesOf(language).name);
}

std::string getTag(SystemLanguage language) {
    return std::string(namesOf(language).tag);
}

SystemLanguage fromLocale(std::string_view locale) {
    // "ja_JP" is cut to "ja", found at index 22, which is Japanese. Without a separator the whole
    // text is the code. Case matters: "JA" gives Unknown.
    const std::string_view code = locale.substr(0, locale.find_first_of("_-."));
    if (code == "zh") return chineseOf(locale);
    const auto found = std::ranges::find(namesByValue, code, &Names::tag);
    if (found == namesByValue.end()) return SystemLanguage::Unknown;
    return SystemLanguage(found - namesByValue.begin());
}

std::string getLangStg(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Japanese: return "日本語";
        case SystemLanguage::Korean: return "한국어";
        case SystemLanguage::Russian: return "Русский язык";
        case SystemLanguage::Spanish: return "español";
        case SystemLanguage::Thai: return "ภาษาไทย";
        case SystemLanguage::ChineseSimplified: return "简体中文";
        case SystemLanguage::ChineseTraditional: return "繁體中文";
        // Languages without a native spelling here show the enumerator's name, such as "French".
        default: return getName(language);
    }
}

std::string getResoucesPath(SystemLanguage language, langContentType type) {
    const auto within = [language](std::string_view folder) {
        return fmt::format("{}/{}", folder, getName(language));
    };
    switch (type) {
        case langContentType::setting: return within(langGrobalSetting::RESOUCES_SETTING_DIR);
        case langContentType::txt: return within(langGrobalSetting::RESOUCES_TXT_DIR);
        case langContentType::sprite: return within(langGrobalSetting::RESOUCES_SPRITE_DIR);
    }
    return getName(language);
}

std::string getResoucesPath(SystemLanguage language, std::string_view target) {
    return fmt::format("{}/{}/{}", langGrobalSetting::RESOUCES_ROOT_DIR_NAME, target,
                       getName(language));
}

}  // namespace Vornelli::lang::SystemLanguageEx
