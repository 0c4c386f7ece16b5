/*
 * Reads the language settings and the text table from JSON. A setting must name its `lang`; the
 * font falls back on an empty name and the size on 1.
 */
#include "VornelliLangManager/languageData.h"

#include "engine/assets/Json.h"

namespace Vornelli::lang {

void from_json(const Json& json, langSetting& setting) {
    json.at("lang").get_to(setting.lang);
    setting.defaultFont = json.value("defaultFont", "");
    setting.defaultSize = json.value("defaultSize", 1.0F);
}

READ_JSON_FIELDS(langMeta, id)
READ_JSON_FIELDS(langTxtContent, meta, txt)
READ_JSON_FIELDS(langTxtContents, contents)

}  // namespace Vornelli::lang
