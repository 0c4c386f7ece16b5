/*
 * Builds the picks on first use, each calling back into this controller, which drops a repeat of
 * the last language.
 */
#include "VornelliLangManager/langChangeController.h"

#include "VornelliLangManager/VornelliLangManager.h"

namespace Vornelli::lang {

const std::vector<langChangeObject>& langChangeController::GetAllLang() {
    if (!langs.empty()) return langs;
    for (const SystemLanguage language : VornelliLangManager::allLangs()) {
        langs.push_back({language, [this](const langChangeObject& pick) { ChangeLang(pick); }});
    }
    return langs;
}

void langChangeController::ChangeLang(const langChangeObject& pick) {
    if (pick.lang == current) return;
    // Recorded before the action runs, so the same pick made from within it is dropped.
    current = pick.lang;
    changeLang(pick);
}

}  // namespace Vornelli::lang
