/*
 * Names the GameSettings fields that are read from JSON, so a new setting that should come from
 * there has to be added to this list.
 */
#include "core/gameManager.h"
#include "engine/assets/Json.h"

namespace poyorin {

READ_JSON_FIELDS(GameSettings, freeFlyerNextWaitTime, freeFlyerAutoClickTime, buyFlyerAutoClickTime,
                 autoClickCharaAddSpeed, roomAddFlyerTime, presentGetMoney, omochiGetMoney,
                 omochiNextShowTime, charaSharePrice, appStoreUrl, androidStoreUrl,
                 presentTemplateName, bunneyTemplateName, socialShareImgName, socialInfoMation)

}  // namespace poyorin
