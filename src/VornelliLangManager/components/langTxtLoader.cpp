/*
 * Registers with the manager while enabled and writes each line it is handed into the text.
 */
#include "VornelliLangManager/components/langTxtLoader.h"

#include "VornelliLangManager/VornelliLangManager.h"
#include "engine/widgets/Text.h"

namespace Vornelli::lang {

void langTxtLoader::changeLang(SystemLanguage /*language*/, const std::string& text) {
    txtRender->text = text;
}

void langTxtLoader::onCreate() {
    // Must be set before enabling, as registering hands over the text at once.
    txtRender = object().get<Text>();
}

void langTxtLoader::onEnable() {
    VornelliLangManager::setLoader(*this);
}

void langTxtLoader::onDisable() {
    VornelliLangManager::removeLoader(*this);
}

}  // namespace Vornelli::lang
