/*
 * Reads the game's fixed content from JSON: first the row types, then the tables that hold them.
 * Seven tables keep their rows under param, while the two sprite tables use chara and play. Row
 * order matters, since an id is an index into the list.
 */
#include "core/data/tables.h"

#include "engine/assets/Json.h"

namespace poyorin {

// A member needs its place in these lists to be read; otherwise it keeps its default from
// tables.h.
READ_JSON_FIELDS(CharaRow, sprite, name, disc, money)
READ_JSON_FIELDS(FoodRow, sprite, name, disc, price, money, foodImgName, foodEmptyImg)
READ_JSON_FIELDS(ToyRow, sprite, name, disc, price, money, spriteImg, inOrOut, playCharaID)
READ_JSON_FIELDS(GoodsRow, sprite, name, disc, price, type, count, spriteImg, spriteImgIcon)
READ_JSON_FIELDS(LevelRow, level, goal, count, release, release_count)
READ_JSON_FIELDS(StoryRow, id, type, who, balloonType, imgName, txt)
READ_JSON_FIELDS(TutorialRow, id, commentChara, commentImg)
READ_JSON_FIELDS(chara_spritsContents, idleImgName, walkImgName, eatImgName, playImgName,
                 walkAnimeSpeed, eatAnimeSpeed, eatMaxIntervalCount, eatInterval, speed,
                 playAnimeSpeed, playMaxIntervalCount, playInterval)
READ_JSON_FIELDS(defaultCharaPlaySpriteContetns, spriteImgName, playAnimeSpeed,
                 playMaxIntervalCount, playInterval)

READ_JSON_FIELDS(status_chara, param)
READ_JSON_FIELDS(status_food, param)
READ_JSON_FIELDS(status_item, param)
READ_JSON_FIELDS(status_itemFor2, param)
READ_JSON_FIELDS(status_level, param)
READ_JSON_FIELDS(poyorin_main, param)
READ_JSON_FIELDS(tutorial_state, param)
READ_JSON_FIELDS(chara_spriteData, chara)
READ_JSON_FIELDS(defaultCharaPlaySprite, play)

}  // namespace poyorin
