/*
 * Decides where toys and fed characters go. Spots are numbered by their place in `positions`, with
 * the indoor ones first, and the field size picks how many of them are open. `showCanDoSetItemPos`
 * marks spots for the toy held in `itemID_`, which stays set until the marks are hidden. Fed
 * characters are offered a free toy, a waiting place or the way home, in that order, and `load`
 * divides the plays of the time away among the placed toys.
 */
#include "field/toys/field_itemManager.h"

#include <limits>

#include "core/data/dataManager.h"
#include "core/gameManager.h"
#include "core/sound/soundManager.h"
#include "field/TimeAway.h"
#include "field/fieldSean.h"
#include "field/toys/field_item.h"
#include "field/toys/field_itemPosition.h"

namespace poyorin {
namespace {

/// A character that goes straight home first steps this far aside from the way to the toys.
constexpr Vec2 startMoveOffset{-1, 0.5F};

}  // namespace

void field_itemManager::onCreate() {
    itemCountForPosition.back() = int(positions.size());
    for (int id = 0; const auto& spot : positions) spot->positionID = id++;

    // A copy, so that the loop does not depend on what `setItem` does to the save.
    const IdMap<int> placed = dataManager::instance->saveObj.hasItemPos;
    for (const auto& [spot, toy] : placed) positions.at(std::size_t(spot))->setItem(toy);
}

field_itemManager::Spots field_itemManager::spotsOfSize(int fieldSize) const {
    const int count = itemCountForPosition.at(std::size_t(fieldSize));
    return {positions.begin(), positions.begin() + std::min(count, int(positions.size()))};
}

field_itemManager::Spots field_itemManager::openSpots() const {
    return spotsOfSize(dataManager::instance->saveObj.moveAndZoom);
}

field_itemManager::Spots field_itemManager::spotsWithToys() const {
    Spots spots;
    for (const auto& entry : dataManager::instance->saveObj.hasItemPos) {
        spots.push_back(positions.at(std::size_t(entry.first)));
    }
    return spots;
}

void field_itemManager::showCanDoSetItemPos(int id) {
    itemID_ = id;
    if (id == -1) return logError("field_itemManager itemIDが-1だよ。");
    const bool isIndoorToy = dataManager::instance->itemState->row(id).inOrOut == ToyRow::indoor;
    // An indoor toy marks the spots of size 1 whatever is open: with counts of 3 and 10, spots 0
    // to 2 are offered and 3 to 9 refused. An outdoor toy on the smallest field finds only refused
    // spots.
    for (const auto& spot : isIndoorToy ? spotsOfSize(1) : openSpots()) {
        const bool isIndoors = spot->positionID < itemCountForPosition.front();
        if (isIndoors == isIndoorToy) {
            spot->showEnablePosition();
        } else {
            spot->cantSetPosition();
        }
    }
}

void field_itemManager::hideCanDoSetItemPos() {
    for (const auto& spot : positions) spot->hideEnablePosition();
    itemID_ = -1;
}

void field_itemManager::disableItemPos(int id) {
    for (const auto& spot : openSpots()) {
        if (!spot->hasItemID(id)) continue;
        spot->disableItem(id);
        return soundManager::instance->PlaySe("disable_item", soundManger_clipState::SE);
    }
}

void field_itemManager::clickStoreBtnEvent() {
    if (itemID_ == -1) return;
    // Has to come before the marks are hidden, which sets `itemID_` back to -1.
    dataManager::instance->saveObj.itemSituation[itemID_] = itemSituation::DISABLE;
    hideCanDoSetItemPos();
}

void field_itemManager::setCharaAndMoveToPosition(chara& guest, const Route& goItemTransitPos,
                                                  const Route& finishTransitPos) {
    const int kind = guest.CharaID();
    Spots suitable = openSpots();
    std::erase_if(suitable, [kind](const auto& spot) { return !spot->canDoSetChara(kind); });
    const auto wayTo = [&](const auto& spot) -> const Route& {
        return spot->itemScript->isInside() ? goItemTransitPos : finishTransitPos;
    };
    for (const auto& spot : suitable) {
        if (spot->notHasChara(kind) && spot->setAndStartMoveChara(guest, wayTo(spot))) return;
    }
    for (const auto& spot : suitable) {
        if (!spot->notHasCharaWaiting(kind)) continue;
        if (spot->setAndStartMoveCharaWaiting(guest, wayTo(spot))) return;
    }

    Route home = finishTransitPos;
    // `home` needs at least one point here; a seat puts in its own position when its route is
    // empty. A first point of (2, 3) becomes (1, 3.5).
    home.front() += startMoveOffset;
    home.insert(home.end(), noPosition.begin(), noPosition.end());
    guest.walk(home);
    guest.outOfScreenDestroyChara();
}

void field_itemManager::goFinishPosition(chara& guest, int positionID, bool isMoveFinish) {
    const Route& home = positions.at(std::size_t(positionID))->finishTransitPos;
    if (isMoveFinish || !guest.isWalking()) {
        guest.walk(home);
    } else {
        guest.clearNextLastAndAddPosition(home.front());
        for (std::size_t i = 1; i < home.size(); ++i) guest.addNextPosition(home[i]);
    }
    guest.outOfScreenDestroyChara();
}

void field_itemManager::load() {
    const Spots spots = spotsWithToys();
    const int plays = fieldSean::instance->CTP_playItemCount;
    int finished = timesWithin(gameManager::instance->closeToOpenSeconds,
                               fieldSean::instance->PlayTime(), std::numeric_limits<int>::max());
    const int count = int(spots.size());
    for (std::size_t i = 0; i < spots.size(); ++i) {
        finished -= spots[i]->destroyChara(finished);
        // The first spot also takes the remainder: 11 plays over 4 toys give 5, 2, 2 and 2.
        // Without toys the loop is not entered, so nothing is divided by 0.
        spots[i]->beforeHasLoadCharaPriceCount(plays / count + (i == 0 ? plays % count : 0));
    }
}

}  // namespace poyorin
