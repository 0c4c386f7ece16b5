/*
 * Puts a toy on a stand and toggles its play. isAnime says what the next tap will do, so it flips
 * after every tap that finds a toy.
 */
#include "field/dev/test_Spownitem.h"

#include "core/data/dataManager.h"
#include "core/gameManager.h"
#include "field/dev/testAnimManager.h"
#include "field/toys/field_item.h"

namespace poyorin {

void test_Spownitem::setItem(int itemID, int playerID) {
    charaID = playerID;
    // try_emplace reports an insertion only for a character the save lacks, so known ones raise no
    // event.
    if (dataManager::instance->saveObj.hasChara.try_emplace(charaID, true).second) {
        gameManager::instance->newEvent(contentsType::chara, charaID, true);
    }
    itemScript = instantiate(manager->toyTemplate, &object()).get<field_item>();
    itemScript->setItemID(itemID);
    if (isAnime) onTap();
}

void test_Spownitem::onTap() {
    if (!itemScript) return;
    isAnime ? itemScript->startAnime(charaID) : itemScript->stopAnime();
    isAnime = !isAnime;
}

}  // namespace poyorin
