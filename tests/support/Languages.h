#pragma once

#include "VornelliLangManager/VornelliLangManager.h"
#include "VornelliLangManager/langChangeController.h"

namespace support {

/// Switches language as the picker does.
inline void pickLanguage(Vornelli::lang::SystemLanguage language) {
    Vornelli::lang::VornelliLangManager::changer().ChangeLang({language, nullptr});
}

}  // namespace support
