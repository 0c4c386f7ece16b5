#pragma once

#include "VornelliLangManager/IAutolangLoader.h"

namespace Vornelli::lang {

/// Keeps the `Text` of its object showing one line in the current language.
class langTxtLoader : public Component, public IAutolangTxtLoader {
public:
    explicit langTxtLoader(langMeta line) : meta(line) {}

    langMeta Meta() const override { return meta; }
    void changeLang(SystemLanguage language, const std::string& text) override;

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    langMeta meta;
    Ref<Text> txtRender;
};

}  // namespace Vornelli::lang
