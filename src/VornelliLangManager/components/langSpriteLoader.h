#pragma once

#include "VornelliLangManager/IAutolangLoader.h"

namespace Vornelli::lang {

/// Keeps the `Image` or `SpriteRenderer` of its object showing the current language's version of
/// its sprite.
class langSpriteLoader : public Component, public IAutolangSpriteLoader {
public:
    std::string spriteName() const override;
    void changeLang(SystemLanguage language, SpriteRef sprite) override;

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    SpriteRef& shown() const;

    Ref<Image> imgRender;
    Ref<SpriteRenderer> sRender;
};

}  // namespace Vornelli::lang
