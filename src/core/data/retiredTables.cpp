/*
 * Reads the retired tables and the update notice from JSON, rows first, then the tables around
 * them.
 */
#include "core/data/retiredTables.h"

#include "engine/assets/Json.h"

namespace poyorin {

READ_JSON_FIELDS(OldStoryRow, id, type, who, balloonType, img, txt)
READ_JSON_FIELDS(OldTextRow, id, text)

READ_JSON_FIELDS(txt_story, param)
READ_JSON_FIELDS(laungageData, param)
READ_JSON_FIELDS(update, isUpdate, build_ver_ios, build_ver_Android, update_msg)

}  // namespace poyorin
