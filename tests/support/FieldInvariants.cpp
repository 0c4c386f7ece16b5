/*
 * Compares the running field with the save it must agree with and returns a sentence for each
 * broken rule. The rules cover the number of guests, the money, and the match between slots and
 * characters in both directions. `Player::checkFrame` calls it after every frame. A new kind of
 * slot has to be added to `slotsOf`, and a new place for coins to `unpaidCoins`, or sound states
 * would be reported as broken.
 */
#include "support/FieldInvariants.h"

#include "core/data/dataManager.h"
#include "core/gameManager.h"
#include "core/util/Saturating.h"
#include "field/coins/field_coinBox.h"
#include "field/coins/field_itemPosCoinBox.h"
#include "field/fieldSean.h"
#include "field/tables/field_eat.h"
#include "field/tables/field_setFood.h"
#include "field/tables/field_table.h"
#include "field/toys/field_itemManager.h"
#include "field/toys/field_itemPosition.h"

namespace support {
namespace {

using namespace poyorin;

// No entry may be null, because `checkSlots` reads every one.
std::vector<const fieldPos*> slotsOf(const fieldSean& field) {
    std::vector<const fieldPos*> slots;
    for (const auto& place : field.waitingPosPerent->rawChildren()) {
        slots.push_back(place->get<fieldPos>());
    }
    for (const auto& table : field.setFoodManager->table) {
        for (const auto& seat : table->eatPos) slots.push_back(seat.get());
    }
    for (const auto& spot : field.fieldItemPosManager->positions) {
        slots.push_back(spot.get());
        slots.push_back(spot->waitingScript.get());
    }
    return slots;
}

std::int64_t unpaidCoins(const fieldSean& field) {
    const auto& spots = field.fieldItemPosManager->positions;
    // The box is taken once, from the first spot; inside the loop it would be added once per spot.
    // There must be at least one spot.
    std::int64_t unpaid = spots.front()->coinBoxBalloon->coinBox->unpaid();
    for (const auto& spot : spots) unpaid += spot->coinBoxBalloon->unpaid();
    return unpaid;
}

void checkSlots(const fieldSean& field, std::vector<std::string>& broken) {
    std::vector<const chara*> held;
    for (const fieldPos* slot : slotsOf(field)) {
        // An empty id marks a free slot.
        if (slot->charaID.empty()) continue;
        const chara* guest = slot->chara.get();
        // A character that plays is hidden, but it has arrived.
        if (!guest || !guest->isFocus || guest->startDestroy ||
            (!guest->isLive() && !slot->isMoveFinish)) {
            broken.push_back(slot->object().path() + " waits for a character that is gone");
        } else if (std::ranges::count(held, guest) > 0) {
            broken.push_back(slot->object().path() + " shares its character with another slot");
        }
        // Guests that were just reported are added too, so the check below does not report them
        // again. A null does no harm, as it never gets as far as the count.
        held.push_back(guest);
    }

    // The other direction: a character in use that is not leaving must be held by some slot.
    const auto& pooled = field.object().rawChildren();
    if (std::ranges::any_of(pooled, [&held](const auto& object) {
            const chara& guest = *object->template get<chara>();
            return guest.isFocus && !guest.startDestroy && std::ranges::count(held, &guest) == 0;
        })) {
        broken.emplace_back("A character is claimed by no slot");
    }
}

}  // namespace

std::vector<std::string> brokenInvariants() {
    if (!fieldSean::instance || !gameManager::instance) return {};
    const fieldSean& field = *fieldSean::instance;
    const saveData& saved = dataManager::instance->saveObj;
    std::vector<std::string> broken;

    int savedCount = 0;
    for (const auto& entry : saved.hasCharaField) savedCount += entry.second;
    if (field.nowCharaCount != savedCount) {
        broken.emplace_back("nowCharaCount is not the sum of hasCharaField");
    }
    // Coins are in the save before they are collected: with 100 shown and 30 lying on the field,
    // 130 must be saved.
    if (saved.money != saturated(gameManager::instance->money + unpaidCoins(field))) {
        broken.emplace_back("The saved money is not the shown money plus the coins on the field");
    }
    checkSlots(field, broken);
    return broken;
}

}  // namespace support
