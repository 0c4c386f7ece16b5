/*
 * Plays a toy's frames for whoever uses it and puts the toy's own picture back afterwards.
 */
#include "field/toys/field_item.h"

#include "core/data/dataManager.h"

namespace poyorin {
namespace {

const ToyRow& row(int itemID) {
    return dataManager::instance->itemState->row(itemID);
}

}  // namespace

void field_item::setItemID(int id) {
    itemID = id;
    // Shows the toy's own picture, which is looked up by `itemID`, so the new id must be stored
    // first.
    stopAnime();
}

std::vector<int> field_item::PlayCharaID() const {
    return row(itemID).playCharaID;
}

int field_item::Money() const {
    return row(itemID).money;
}

bool field_item::isInside() const {
    return row(itemID).inOrOut == ToyRow::indoor;
}

void field_item::startAnime(int kind) {
    const dataManager& data = *dataManager::instance;
    // Takes any row with these three timing fields, so that both tables below can use it.
    const auto play = [&](const std::vector<std::string>& names, const auto& timing) {
        _startAnime(data.loadSprites(contentsType::chara, names), timing.playAnimeSpeed,
                    timing.playMaxIntervalCount, timing.playInterval);
    };
    // The first character plays with every toy, the others with one each.
    if (kind == data.charaState->row(0).sprite) {
        // Looked up by toy here and by character below, where the frames do not depend on
        // `itemID`.
        const auto& entry = data.defaultCharaPlaySprite->play.at(std::size_t(itemID));
        play(entry.spriteImgName, entry);
    } else {
        const auto& entry = data.charaSprite->chara.at(std::size_t(kind));
        play(entry.playImgName, entry);
    }
}

void field_item::stopAnime() {
    _stopAnime(dataManager::instance->loadSprite(contentsType::item, row(itemID).spriteImg));
}

}  // namespace poyorin
