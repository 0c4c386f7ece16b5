#pragma once

#include "VornelliLangManager/SystemLanguage.h"
#include "core/data/tables.h"

namespace poyorin {

/// The rows of a translated table, for builders, which run before the data manager has loaded it.
template <class Table>
int tableSize(std::string_view name) {
    using namespace Vornelli::lang;
    const auto path = SystemLanguageEx::getResoucesPath(langGrobalSetting::DEFAULT_LANG, name);
    return assets().requiredData<Table>(path)->size();
}

}  // namespace poyorin
