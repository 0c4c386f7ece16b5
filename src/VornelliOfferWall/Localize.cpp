/*
 * Loads one table whose rows hold an ID and a text per language, and answers each lookup by
 * scanning it in the kept language.
 */
#include "VornelliOfferWall/Localize.h"

#include "engine/assets/Json.h"

namespace Vornelli::OfferWall {

struct LocalizeTextDatas {
    /// A row holds its "ID" and a text under the name of each language.
    std::vector<std::map<std::string, std::string>> param;
};

READ_JSON_FIELDS(LocalizeTextDatas, param)

Localize::Localize(SystemLanguage language)
    : table_(assets().requiredData<LocalizeTextDatas>("VornelliOfferWall/Texts")) {
    SetLanguage(language);
}

SystemLanguage Localize::SetLanguage(SystemLanguage language) {
    language_ = std::ranges::count(Languages, language) > 0 ? language : Languages.front();
    return language_;
}

std::string Localize::GetTxt(const std::string& id) const {
    if (IsDispose()) return "";
    for (const auto& row : table_->param) {
        // `at` throws for a row without an "ID" or without a text in the kept language; only an
        // unknown id reaches the log below.
        if (row.at("ID") == id) return row.at(lang::SystemLanguageEx::getName(language_));
    }
    logError("存在しないIDが指定されました{}", id);
    return "";
}

}  // namespace Vornelli::OfferWall
