/*
 * Puts goods for the room to use: more tables, a larger field or a wallpaper. `setAction` looks up
 * the type and passes table counts on to the food manager, while a field size or wallpaper is
 * written to the save before it is shown. A wallpaper also sets the flyer time that the room adds.
 */
#include "field/toys/field_itemManagerFor2.h"

#include "core/data/dataManager.h"
#include "core/gameManager.h"
#include "engine/graphics/SpriteRenderer.h"
#include "field/camera/field_cameraDandP.h"
#include "field/tables/field_setFood.h"

namespace poyorin {
namespace {

/// The wallpaper's place among the wallpapers of the table, from 1.
int rankOf(const std::string& wallpaper) {
    // An unknown name runs through the whole table and gets the number of wallpapers, as the last
    // one would; with no wallpapers the rank is 0.
    int rank = 0;
    for (const GoodsRow& goods : dataManager::instance->itemStateFor2->param) {
        if (goods.type != GoodsRow::wallpaper) continue;
        ++rank;
        if (goods.spriteImg == wallpaper) break;
    }
    return rank;
}

}  // namespace

void field_itemManagerFor2::setAction(int itemID) {
    const GoodsRow& goods = dataManager::instance->itemStateFor2->row(itemID);
    // Expansions can be bought in any order, and the smaller must not take the larger away.
    const int fieldSize = dataManager::instance->saveObj.moveAndZoom;
    switch (goods.type) {
        case GoodsRow::table: return foodManager->setTable(goods.count, true);
        case GoodsRow::expansion: return expandField(std::max(goods.count, fieldSize));
        case GoodsRow::wallpaper: return hangWallpaper(itemID);
        default: return;
    }
}

void field_itemManagerFor2::expandField(int size) {
    dataManager::instance->saveObj.moveAndZoom = size;
    zoomAndMoveManager->moveAndMaxZoom(size);
    dataManager::instance->checkLevelUp(levelDataGoal::field, 1, true);
}

void field_itemManagerFor2::hangWallpaper(int itemID) {
    const status_itemFor2& goods = *dataManager::instance->itemStateFor2;
    saveData& saved = dataManager::instance->saveObj;
    auto& situations = saved.itemSituationFor2;
    for (auto other = situations.begin(); other != situations.end(); ++other) {
        // Only other wallpapers that are SET are switched off; goods of other types keep their
        // state, and the entry of `itemID` itself is not touched here.
        if (other->first != itemID && other->second == itemSituation::SET &&
            goods.row(other->first).type == GoodsRow::wallpaper) {
            other.value() = itemSituation::DISABLE;
        }
    }
    saved.roomSpriteName = goods.row(itemID).spriteImg;
    // Uses the name stored just above. With a base time of 10, the third wallpaper gives 10 * 3 =
    // 30.
    saved.roomAddFlyerTime =
        gameManager::instance->RoomAddFlyerTime() * rankOf(saved.roomSpriteName);
    showWallpaper();
    dataManager::instance->checkLevelUp(levelDataGoal::room, 1, true);
}

void field_itemManagerFor2::showWallpaper() {
    const dataManager& data = *dataManager::instance;
    const std::string& name = data.saveObj.roomSpriteName;
    room->sprite = name.empty() ? nullptr : data.loadSprite(contentsType::item2, name);
}

}  // namespace poyorin
