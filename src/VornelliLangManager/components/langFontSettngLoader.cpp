/*
 * Applies the language's font and size to a text, on enabling and after every switch while
 * enabled.
 */
#include "VornelliLangManager/components/langFontSettngLoader.h"

#include <algorithm>

#include "engine/widgets/Text.h"

namespace Vornelli::lang {

void langFontSettngLoader::changeFont() {
    const langSetting& setting = VornelliLangManager::langageSetting();
    const auto found = std::ranges::find(uniqFontSetting, VornelliLangManager::language(),
                                         &langFontData::targetLang);
    const langFontData own = found == uniqFontSetting.end() ? langFontData{} : *found;
    // An own size replaces the default factor and is not multiplied with it.
    const float size = own.size == 1 ? setting.defaultSize : own.size;
    txtRender->font = own.font.empty() ? setting.defaultFont : own.font;
    // Scaling starts from the size at creation, so switches do not add up: 20 at a factor of 1.5
    // gives 30 every time. The cast drops fractions.
    txtRender->fontSize = int(size * float(originalFontSize));
}

void langFontSettngLoader::onCreate() {
    txtRender = object().get<Text>();
    originalFontSize = txtRender->fontSize;
}

void langFontSettngLoader::onEnable() {
    VornelliLangManager::OnChangeLangage().add(this, &langFontSettngLoader::changeLang);
    // Catches up with switches missed while disabled.
    changeFont();
}

void langFontSettngLoader::onDisable() {
    VornelliLangManager::OnChangeLangage().remove(this);
}

}  // namespace Vornelli::lang
