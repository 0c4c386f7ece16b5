/*
 * Keeps two counts of characters: nowCharaCount for the field, and hasCharaField in the save, by
 * kind. A new arrival passes through chooseNewCharaID(), which enters it in the save, and then
 * setCharaSaveLoad(), which counts it on the field; a restored one takes only the second step.
 * charaDecrement() takes one off both. A fresh start runs restore(), which rebuilds the crowd from
 * the save, while a resume runs load(), which adjusts the crowd already there. Both begin with the
 * same sums about the time away.
 */
#include "field/fieldSean.h"

#include <utility>

#include "core/data/dataManager.h"
#include "core/gameManager.h"
#include "core/sound/soundManager.h"
#include "core/util/Saturating.h"
#include "engine/Random.h"
#include "engine/graphics/Camera.h"
#include "field/TimeAway.h"
#include "field/characters/chara.h"
#include "field/characters/waitingPos.h"
#include "field/tables/field_setFood.h"
#include "field/toys/field_itemManager.h"

namespace poyorin {
namespace {

// Where on the meadow characters appear: when called, after an absence, and from the save.
constexpr Rect edgeColPos{{-5, 3.2F}, {28, 21}};
constexpr Rect arrivalArea{{-4.5F, 3}, {24, 21}};
constexpr Rect restoreArea{{-3, 3}, {29, 25}};

saveData& saved() {
    return dataManager::instance->saveObj;
}

Vec2 justAboveTheScreen() {
    const Vec2 point = Camera::main()->viewportToWorld({rng().range(0.3F, 1.1F), 1.02F});
    // The view may reach past the meadow, so the point is pulled back inside it.
    return {std::clamp(point.x, edgeColPos.min.x, edgeColPos.max.x),
            std::clamp(point.y, edgeColPos.min.y, edgeColPos.max.y)};
}

// Takes from the kinds in map order until `count` is used up. With {0: 3, 2: 4} and a count of 5,
// kind 0 gives 3 and is erased, then kind 2 gives 2 and keeps 2. A count above the total empties
// the map.
void forgetSavedCharas(int count) {
    auto& counts = saved().hasCharaField;
    for (auto entry = counts.begin(); entry != counts.end() && count > 0;) {
        const int taken = std::min(entry->second, count);
        count -= taken;
        entry.value() -= taken;
        entry = entry->second > 0 ? std::next(entry) : counts.erase(entry);
    }
}

}  // namespace

void fieldSean::onCreate() {
    if (!claimInstance(instance, *this)) return;
    waitings = waitingPosPerent->getAllBelow<waitingPos>();
    charaPool->setObjectPool(chara, charaPool->object());
    setMaxAutoCharaCount(saved().tableCount);
    nowHasOrNotHasDirection();
}

void fieldSean::onPause(bool paused) {
    // firstOpen stays true until restore() has waited out its frame, so a resume before that does
    // not catch up on the same absence a second time.
    if (!paused && !firstOpen) load();
}

void fieldSean::setMaxAutoCharaCount(int tableCount) {
    // With a default of 4 and three tables the limit is 10.
    maxAutoCharaCount = maxAutoCharaCount_default + 2 * tableCount;
}

fieldSean::chooseCharaID fieldSean::chooseNewCharaID() {
    addSaturating(saved().totalCharaCount, 1);
    const int kind = getNewCharaID();
    const bool isNew = dataManager::instance->addItemData(contentsType::chara, kind);
    if (isNew) soundManager::instance->PlaySe("new_poyorin", soundManger_clipState::SE);
    ++saved().hasCharaField[kind];
    return {isNew, kind};
}

// Counts the character on the field but leaves the save alone, so the caller must see to it that
// the save has it already.
chara& fieldSean::setCharaSaveLoad(Vec2 pos, int charaIDKey) {
    ++nowCharaCount;
    auto& guest = *charaPool->GetInstance().get<poyorin::chara>();
    guest.object().setPosition(pos);
    guest.setCharaID(charaIDKey);
    return guest;
}

chara& fieldSean::setChara(Vec2 pos, int charaIDKey, bool isNewChara) {
    // A caller that passes a kind must have entered it in the save beforehand, as
    // outSideSpownChara() does; choosing here as well would count the visitor twice.
    const auto [isNew, kind] =
        charaIDKey == -1 ? chooseNewCharaID() : chooseCharaID{isNewChara, charaIDKey};
    auto& guest = setCharaSaveLoad(pos, kind);
    if (isNew) instantiate(newCharaIcon, &guest.object());
    dataManager::instance->checkLevelUp(levelDataGoal::chara, 1, true);
    // Kinds above 0 count towards two goals, kind 0 towards the first alone.
    if (kind > 0) dataManager::instance->checkLevelUp(levelDataGoal::reaChara, 1, true);
    return guest;
}

fieldSean::chooseCharaID fieldSean::outSideSpownChara(std::optional<Vec2> pos) {
    const Vec2 point = pos ? *pos : justAboveTheScreen();
    const chooseCharaID choice = chooseNewCharaID();
    setChara(point, choice.charaID, choice.isNew).autoMove();
    return choice;
}

void fieldSean::setLoadingChara(int maxCount) {
    fillField(
        maxCount, arrivalArea, [this](Vec2 at) -> auto& { return setChara(at, -1, false); });
}

void fieldSean::setSaveLoadingChara(int maxCount, int charaID) {
    fillField(
        maxCount, restoreArea,
        [ this, charaID ](Vec2 at) -> auto& { return setCharaSaveLoad(at, charaID); });
}

// Free queue spots are filled first, in order, and whoever is left over wanders the meadow. With 4
// free spots and a count of 10, 4 queue and 6 wander. A zero or negative count brings nobody.
void fieldSean::fillField(int count, const Rect& meadow,
                          const std::function<poyorin::chara&(Vec2)>& bring) {
    for (const auto& spot : waitings) {
        if (count <= 0 || spot->hasChara()) continue;
        spot->loadingInit(bring(spot->object().position()));
        --count;
    }
    for (; count > 0; --count) {
        bring({rng().range(meadow.min.x, meadow.max.x), rng().range(meadow.min.y, meadow.max.y)})
            .autoMove();
    }
}

void fieldSean::charaDecrement(int charaID) {
    --nowCharaCount;
    auto& counts = saved().hasCharaField;
    // A kind that drops to zero is erased, so the save holds no empty entries from here.
    if (counts.contains(charaID) && --counts[charaID] <= 0) counts.erase(charaID);
    if (nowCharaCount != 0) return;
    autoSpownChara();
    gameManager::instance->tutorial(tutorialType::noPoyorin, 0);
}

void fieldSean::autoSpownChara() {
    // The second test matters when the field empties again during a round: without it another
    // round would start alongside the first.
    if (nowCharaCount >= maxAutoCharaCount_field || isActiveAutoMove()) return;
    autoSpawn_ = run(spawnOneRound());
}

Routine fieldSean::spawnOneRound() {
    co_await seconds(autoCharaStartSpownTime);
    for (int i = 0; i < maxAutoCharaCount_field; ++i) {
        outSideSpownChara();
        co_await seconds(autoCharaSpownTime);
    }
}

void fieldSean::setPositionToChara(int itemID) {
    auto& callable = saved().setPositionCanDoCharaID;
    for (const int kind : dataManager::instance->itemState->row(itemID).playCharaID) {
        // Several toys may draw the same kind, and the list is to hold it once.
        if (std::ranges::find(callable, kind) == callable.end()) callable.push_back(kind);
    }
    chooser_.askForRebuild();
}

void fieldSean::removePositionToChara(int itemID) {
    const dataManager& data = *dataManager::instance;
    for (const int kind : data.itemState->row(itemID).playCharaID) {
        // The kind that equals the sprite of character row 0 stays callable whichever toy goes.
        if (kind != data.charaState->row(0).sprite) {
            std::erase(saved().setPositionCanDoCharaID, kind);
        }
    }
    chooser_.askForRebuild();
}

std::vector<int> fieldSean::getHasCharaID() const {
    return setFoodManager->getHasCharaID();
}

// Works from the save, not from the field, so it gives the same sums before any character has been
// put out. The crowd limit must be set by then, which onCreate() does.
void fieldSean::closeToOpenAppCountCharaEatFoodPlayItemCount() {
    CTP_nowCharaCount = 0;
    for (const auto& entry : saved().hasCharaField) CTP_nowCharaCount += entry.second;

    const TimeAway away{.seconds = gameManager::instance->closeToOpenSeconds,
                        .characters = CTP_nowCharaCount,
                        .portions = saved().beforeHasFoodCount,
                        .hasToys = !saved().hasItemPos.empty(),
                        .eatTime = eatTime,
                        .playTime = playTime,
                        .firstArrival = loadAutoCharaStartSpownTime,
                        .betweenArrivals = loadAutoCharaSpownTime,
                        .crowdLimit = maxAutoCharaCount};
    const TimeAway::Outcome outcome = away.outcome();
    CTP_addCharaCount = outcome.added;
    CTP_deleteCharaCount = outcome.removed;
    CTP_eatFoodCount = outcome.meals;
    CTP_playItemCount = outcome.plays;
}

Routine fieldSean::restore() {
    closeToOpenAppCountCharaEatFoodPlayItemCount();
    // Those who left during the absence go from the save first, so that the copy below holds just
    // the ones to put back.
    forgetSavedCharas(CTP_deleteCharaCount);
    // A copy, because arrivals during the wait enter the save and the field at once; reading the
    // live map afterwards would put them out twice.
    const IdMap<int> counts = saved().hasCharaField;
    // Arrivals count for goals and unlock things, so all who listen must have started.
    co_await endOfFrame();
    firstOpen = false;

    for (const auto& [kind, count] : counts) setSaveLoadingChara(count, kind);
    setLoadingChara(CTP_addCharaCount);
    setFoodManager->load();
    fieldItemPosManager->load();

    if (dataManager::instance->isFirstAcessApp()) {
        setLoadingChara(FIRST_SHOW_CHARA);
    } else if (!saved().finishFirstStory) {
        // Tops the crowd up to the greeting size: with 9 on the field 4 more come, and with 13 or
        // more the count is not positive and nobody does.
        setLoadingChara(FIRST_SHOW_CHARA - nowCharaCount);
    }
    if (nowCharaCount == 0) autoSpownChara();
    dataManager::instance->timeAwayPaid();
}

// The characters are still on the field after a pause, so departures are taken from them through
// removeCharas(), which updates the save as it goes, and nobody is restored.
void fieldSean::load() {
    closeToOpenAppCountCharaEatFoodPlayItemCount();
    setFoodManager->load();
    fieldItemPosManager->load();
    removeCharas(CTP_deleteCharaCount);

    if (CTP_addCharaCount > 0 || CTP_eatFoodCount > 0 ||
        float(gameManager::instance->closeToOpenSeconds) > eatTime) {
        for (const auto& guest : object().getAllBelow<poyorin::chara>()) {
            // These go without charaDecrement(), so neither count changes here.
            if (guest->startDestroy) guest->destroyChara();
        }
    }
    // Reading and zeroing in one step leaves no arrivals behind to be brought again.
    setLoadingChara(std::exchange(CTP_addCharaCount, 0));
    dataManager::instance->timeAwayPaid();
}

// Empties the queue from its back, so those in front keep their places, and turns to the rest only
// if more must go. Removing the last character makes charaDecrement() start a round of arrivals.
void fieldSean::removeCharas(int count) {
    for (auto spot = waitings.rbegin(); spot != waitings.rend() && count > 0; ++spot) {
        if (!(*spot)->hasChara()) continue;
        charaDecrement((*spot)->destroyChara());
        --count;
    }
    for (const auto& guest : object().getAllBelow<poyorin::chara>()) {
        // Those who have eaten were counted out then.
        if (count <= 0 || !guest->isLive() || guest->hasEaten) continue;
        // The seat is given up while the guest still stands for its place at the table.
        setFoodManager->releaseSeatOf(*guest);
        guest->destroyChara();
        charaDecrement(guest->CharaID());
        --count;
    }
}

}  // namespace poyorin
