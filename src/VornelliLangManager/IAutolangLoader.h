#pragma once

#include "VornelliLangManager/Library.h"
#include "VornelliLangManager/SystemLanguage.h"
#include "VornelliLangManager/langMeta.h"

namespace Vornelli::lang {

/// A component that is handed its line whenever the language changes.
class IAutolangTxtLoader {
public:
    virtual ~IAutolangTxtLoader() = default;
    virtual langMeta Meta() const = 0;
    virtual void changeLang(SystemLanguage language, const std::string& text) = 0;
};

/// A component that is handed the new language's sprite of the name that it shows.
class IAutolangSpriteLoader {
public:
    virtual ~IAutolangSpriteLoader() = default;
    virtual std::string spriteName() const = 0;
    virtual void changeLang(SystemLanguage language, SpriteRef sprite) = 0;
};

}  // namespace Vornelli::lang
