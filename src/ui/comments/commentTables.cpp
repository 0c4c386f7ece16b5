/*
 * Lists, for the row, sheet and table types, the fields that are read from JSON; a field added to
 * a struct has to be named here too.
 */
#include "ui/comments/commentTables.h"

#include "engine/assets/Json.h"

namespace poyorin {

READ_JSON_FIELDS(comment::Param, id, comment, commentChara, commentImg)
READ_JSON_FIELDS(comment::Sheet, name, list)
READ_JSON_FIELDS(comment, sheets)
READ_JSON_FIELDS(comment_maltiple::Param, id, comment, commentChara, commentImg)
READ_JSON_FIELDS(comment_maltiple::Sheet, name, list)
READ_JSON_FIELDS(comment_maltiple, sheets)
READ_JSON_FIELDS(comment_tutorial, param)

}  // namespace poyorin
