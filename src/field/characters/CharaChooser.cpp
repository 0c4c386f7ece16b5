/*
 * Picks the kind of the next visitor: chance decides whether `charaIDAlgorithmCore` is asked at
 * all, and otherwise it is mostly `firstChara`. The core draws from two cached lists, met and
 * unmet, which are rebuilt from the save on request or when their sizes no longer add up. During a
 * flyer, `neverShowReacharaFlyer` carries one owed draw from call to call.
 */
#include "field/characters/CharaChooser.h"

#include "core/data/dataManager.h"
#include "core/gameManager.h"
#include "engine/Random.h"

namespace poyorin {
namespace {

constexpr int firstChara = 0;

bool isFlyerRunning() {
    const systemData& clocks = dataManager::instance->systemSaveObj;
    return clocks.freeAddCharaTime > 0 || clocks.buyAddCharaTime > 0;
}

bool hasFlyerJustBegun() {
    // The clocks run down, so with a start value of 60 this holds while more than 53 is left.
    constexpr int openingSeconds = 7;
    const dataManager& data = *dataManager::instance;
    const gameManager& game = *gameManager::instance;
    return data.systemSaveObj.freeAddCharaTime > game.StartFreeAddCharaTime() - openingSeconds ||
           data.systemSaveObj.buyAddCharaTime >
               game.StartBuyAddCharaTime() + data.saveObj.roomAddFlyerTime - openingSeconds;
}

/// A flyer that does not run counts as nearly over.
bool isAFlyerNearlyOver() {
    constexpr int closingSeconds = 3;
    const systemData& clocks = dataManager::instance->systemSaveObj;
    // With 40 left on one clock and 0 on the other the minimum is 0, so a flyer that runs alone
    // passes at once.
    return std::min(clocks.freeAddCharaTime, clocks.buyAddCharaTime) <= closingSeconds;
}

bool chance(int favourable, int outOf) {
    return rng().range(0, outOf) < favourable;
}

}  // namespace

int CharaChooser::choose() {
    const saveData& saved = dataManager::instance->saveObj;
    if (saved.setPositionCanDoCharaID.size() < 2) return firstChara;
    // More tables make a flyer work better.
    if (isFlyerRunning()) return chooseDuringFlyer(chance(39, 101 - 7 * saved.tableCount));
    return chance(17, 138) ? charaIDAlgorithmCore() : firstChara;
}

// The opening seconds only note that a draw is owed. The first draw after them settles it, even if
// it yields `firstChara` and the code falls through to the smaller chance below.
int CharaChooser::chooseDuringFlyer(bool isLucky) {
    if (hasFlyerJustBegun()) {
        neverShowReacharaFlyer = true;
    } else if (isLucky || (neverShowReacharaFlyer && isAFlyerNearlyOver())) {
        neverShowReacharaFlyer = false;
        if (const int kind = charaIDAlgorithmCore(); kind != firstChara) return kind;
    }
    const auto& met = charaIDAlgorithmCore_nowHasChara;
    return met.size() >= 2 && chance(15, 43) ? rng().pick(met) : firstChara;
}

int CharaChooser::charaIDAlgorithmCore() {
    const auto& met = charaIDAlgorithmCore_nowHasChara;
    const auto& unmet = charaIDAlgorithmCore_notHasChara;
    // At least three old friends come between two new faces; after that a new one has about 12
    // chances in 100.
    const bool prefersOldFriend = chance(133, 151) || waitForNextCharaInterval < 3;
    if (charaIDAlgorithmCore_nextNeedCheck ||
        met.size() + unmet.size() !=
            dataManager::instance->saveObj.setPositionCanDoCharaID.size()) {
        rebuildLists();
    }

    if (met.size() >= 2 && (prefersOldFriend || unmet.empty())) {
        ++waitForNextCharaInterval;
        // Index 0 is left out, hence the need for two entries; that this skips `firstChara` rests
        // on its standing first in the list.
        return met[std::size_t(rng().range(1, int(met.size())))];
    }
    if (unmet.empty()) return firstChara;
    // Once the save counts this kind as met, the old lists still add up to the same total, so the
    // size check above would not notice.
    askForRebuild();
    waitForNextCharaInterval = 0;
    return rng().pick(unmet);
}

void CharaChooser::rebuildLists() {
    const saveData& saved = dataManager::instance->saveObj;
    charaIDAlgorithmCore_nowHasChara.clear();
    for (const auto& entry : saved.hasChara)
        charaIDAlgorithmCore_nowHasChara.push_back(entry.first);
    charaIDAlgorithmCore_notHasChara = saved.setPositionCanDoCharaID;
    std::erase_if(charaIDAlgorithmCore_notHasChara,
                  [&saved](int kind) { return saved.hasChara.contains(kind); });
    charaIDAlgorithmCore_nextNeedCheck = false;
}

}  // namespace poyorin
