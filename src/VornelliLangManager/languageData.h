#pragma once

#include "VornelliLangManager/Library.h"
#include "VornelliLangManager/SystemLanguage.h"
#include "VornelliLangManager/langMeta.h"
#include "engine/assets/Assets.h"

namespace Vornelli::lang {

struct langSetting {
    SystemLanguage lang = SystemLanguage::Unknown;
    std::string defaultFont;
    /// A factor on every font size.
    float defaultSize = 1;
};

struct langTxtContent {
    langMeta meta;
    std::string txt;
};

struct langTxtContents {
    std::vector<langTxtContent> contents;
};

/// A picture has the same name in every language's set.
struct langSpritesInDir {
    std::vector<SpriteRef> sprites;
};

void from_json(const Json& json, langSetting& setting);
void from_json(const Json& json, langTxtContents& table);

}  // namespace Vornelli::lang
