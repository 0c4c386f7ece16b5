#pragma once

#include <string>
#include <string_view>

namespace Vornelli::lang {

/// Data assets hold these numbers, and their paths these names.
enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Unknown,
};

/// The kinds of asset that every language has.
enum class langContentType { setting, txt, sprite };

namespace SystemLanguageEx {

/// The enumerator's name, such as "ChineseSimplified".
std::string getName(SystemLanguage language);
/// The tag that picks glyph forms and line breaking, such as "zh-TW".
std::string getTag(SystemLanguage language);
/// The language of a locale name such as "ja_JP" or "zh-Hant-HK".
SystemLanguage fromLocale(std::string_view locale);

/// What the language calls itself.
std::string getLangStg(SystemLanguage language);
std::string getResoucesPath(SystemLanguage language, langContentType type);
std::string getResoucesPath(SystemLanguage language, std::string_view target);

}  // namespace SystemLanguageEx

namespace langGrobalSetting {

inline constexpr SystemLanguage DEFAULT_LANG = SystemLanguage::English;
inline constexpr SystemLanguage DEFAULT_LANG_SECOND = SystemLanguage::Japanese;
inline constexpr const char* RESOUCES_ROOT_DIR_NAME = "languageData";
inline constexpr const char* RESOUCES_SETTING_DIR = "languageData/setting";
inline constexpr const char* RESOUCES_TXT_DIR = "languageData/txt";
inline constexpr const char* RESOUCES_SPRITE_DIR = "languageData/sprite";
/// The platform's built-in font.
inline constexpr const char* DEFAULT_FONT = "Arial.ttf";

}  // namespace langGrobalSetting

}  // namespace Vornelli::lang
