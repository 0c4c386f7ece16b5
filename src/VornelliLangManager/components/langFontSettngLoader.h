#pragma once

#include "VornelliLangManager/VornelliLangManager.h"

namespace Vornelli::lang {

/// How one text departs from a language's setting. An empty font and a size of 1 do not.
struct langFontData {
    SystemLanguage targetLang = SystemLanguage::Unknown;
    std::string font;
    float size = 1;
};

/// Keeps the font and size of its object's `Text` those of the current language.
class langFontSettngLoader : public Component {
public:
    std::vector<langFontData> uniqFontSetting;

    void changeFont();
    void changeLang(const langArgs& /*args*/) { changeFont(); }

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    Ref<Text> txtRender;
    int originalFontSize = 0;
};

}  // namespace Vornelli::lang
