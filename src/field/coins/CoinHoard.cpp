/*
 * Keeps earned money in step with the coins that show it. `earn` adds to the save at once and to
 * `totalPrice_`; `collect` moves that sum into `showPriceAry` while the coins fly, and a timer
 * hands it to the till.
 */
#include "field/coins/CoinHoard.h"

#include <numeric>
#include <utility>

#include "core/data/dataManager.h"
#include "core/sound/soundManager.h"
#include "core/util/Pool.h"
#include "core/util/Saturating.h"
#include "engine/graphics/SpriteRenderer.h"
#include "field/coins/FlyingCoin.h"
#include "field/coins/field_coinBox.h"
#include "field/fieldSean.h"

namespace poyorin {

void CoinHoard::onCreate() {
    coinPool->setObjectPool(coin, coinPool->object());
}

std::int64_t CoinHoard::unpaid() const {
    return std::accumulate(showPriceAry.begin(), showPriceAry.end(), std::int64_t(totalPrice_));
}

void CoinHoard::earn(int price) {
    int& money = dataManager::instance->saveObj.money;
    const int before = money;
    addSaturating(money, price);
    // If only 30 still fit into the save, a price of 100 counts as 30 here too, so the coins never
    // stand for more than was saved.
    const int credited = money - before;
    addSaturating(totalPrice_, credited);

    const auto counts = field_coinBox::combertPriceToCoin(credited);
    for (std::size_t i = 0; i < counts.size(); ++i) {
        // More coins than `capacity` would only push each other out.
        for (int n = 0; n < std::min(counts[i], capacity); ++n) {
            FlyingCoin& added = takeCoin();
            added.render->sprite = till().coinSprite.at(i);
            place(added, n == 0);
        }
    }
    soundManager::instance->PlaySe("drop_down_money", soundManger_clipState::SE_PRELOAD);
}

FlyingCoin& CoinHoard::takeCoin() {
    if (int(lying_.size()) >= capacity) {
        // Hiding the oldest coin loses no money, since the amount is kept in `totalPrice_`.
        lying_.front()->object().setActive(false);
        lying_.pop_front();
    }
    return *lying_.emplace_back(coinPool->GetInstance().get<FlyingCoin>());
}

void CoinHoard::collect() {
    if (totalPrice_ <= 0) return;
    showPriceAry.push_back(std::exchange(totalPrice_, 0));
    for (const auto& each : std::exchange(lying_, {})) each->moveToPos(till().scorePos);

    // Close to the coins' speed of 35 units a second: 10 units take 0.3 seconds here and about
    // 0.29 in flight.
    constexpr float secondsPerUnit = 0.03F;
    const Vec2 counter = field_coinBox::objectToRectPosition(till().scorePos);
    run(fieldSean::delay(distance(object().position(), counter) * secondsPerUnit, [this] {
        // Each timer pays the oldest amount, and each amount has one timer, so the queue is not
        // empty here.
        const int price = showPriceAry.front();
        showPriceAry.pop_front();
        till().showAndAddScoreMoney(price);
    }));
    soundManager::instance->PlaySe("throw", soundManger_clipState::SE_PRELOAD);
}

}  // namespace poyorin
