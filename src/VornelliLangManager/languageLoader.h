#pragma once

#include "VornelliLangManager/VornelliLangManager.h"

namespace Vornelli::lang {

/// Chooses the language and holds its data, for the manager.
class languageLoader : public Component {
public:
    /// In place of an index into `allLangs`.
    static constexpr int systemChoice = -1;

    SystemLanguage language = SystemLanguage::Unknown;
    int languageIdx = systemChoice;
    langSetting langageSetting;

    void Initarize(int allLangIdx = systemChoice) { changeLanguage(allLangIdx); }
    /// A language that does not ship gives way to English, then to Japanese, then to the first.
    void changeLanguage(int allLangIdx);
    /// False when the pick is, or falls back on, the current language.
    bool changeLanguage(const langChangeObject& pick);
    void loadResourcesData();

    std::optional<std::string> getTxt(langMeta meta) const;
    SpriteRef getSprite(const std::string& name) const;
    /// A component keeps what it shows when the language has nothing for it.
    void ChangeTxtLoader(IAutolangTxtLoader& component) const;
    void ChangeSpriteSpriteLoader(IAutolangSpriteLoader& component) const;

private:
    std::shared_ptr<const langTxtContents> txtContents;
    langSpritesInDir spriteContents;
};

}  // namespace Vornelli::lang
