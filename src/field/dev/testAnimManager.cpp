/*
 * Fills the stands of a toy showroom. Both managers gather the tagged children first and then
 * address them by index, so collectPositions() must run before show().
 */
#include "field/dev/testAnimManager.h"

#include "core/data/dataManager.h"
#include "field/dev/test_Spownitem.h"

namespace poyorin {

void testAnimManager::onCreate() {
    collectPositions();
    // The stand's index doubles as the item ID.
    for (std::size_t i = 0; i < positions.size(); ++i) show(i, int(i), 0);
}

void testAnimManager::collectPositions() {
    for (const Ref<Object>& stand : object().childrenTagged("item")) {
        positions.emplace_back(stand->get<test_Spownitem>());
    }
}

void testAnimManager::show(std::size_t position, int itemID, int charaID) {
    // at() throws when there are more characters to show than stands.
    test_Spownitem& stand = *positions.at(position);
    // Must be set before setItem(), which starts the play only if it finds the flag on.
    stand.isAnime = true;
    stand.setItem(itemID, charaID);
}

int testAnimManager_rea::checkCharaItem(int charaID) {
    for (const ToyRow& toy : dataManager::instance->itemState->param) {
        if (std::ranges::count(toy.playCharaID, charaID) > 0) return toy.sprite;
    }
    logError("charaID:{} で遊べるアイテムが無いよ", charaID);
    return 0;
}

void testAnimManager_rea::onCreate() {
    collectPositions();
    for (std::size_t i = 0; i < charas.size(); ++i) show(i, checkCharaItem(charas[i]), charas[i]);
}

}  // namespace poyorin
