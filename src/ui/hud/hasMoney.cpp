/*
 * Keeps the true total in showMoney and the progress of the count in tempMoney. loadMoney() sets
 * both at once, while ShowMoney() changes the total and lets countUp() bring the text after it in
 * steps.
 */
#include "ui/hud/hasMoney.h"

#include <algorithm>
#include <cstdint>

#include "core/util/Saturating.h"
#include "engine/graphics/Animator.h"
#include "engine/widgets/Text.h"

namespace poyorin {
namespace {

constexpr int coinsPerStep = 3;
constexpr double countAnimWaitTime = 0.01;

}  // namespace

void hasMoney::loadMoney(int amount) {
    addSaturating(showMoney, amount);
    tempMoney = showMoney;
    moneyUI->text = withThousands(showMoney);
}

void hasMoney::ShowMoney(int amount) {
    addSaturating(showMoney, amount);
    anim->setTrigger("money_txt");
    // A running countUp() reads the total afresh at each step, so a second one would only make the
    // counter run faster.
    if (!isLoop) run(countUp());
}

void hasMoney::loadMoneyAndAnim(int amount) {
    anim->setTrigger("money_txt");
    loadMoney(amount);
}

Routine hasMoney::countUp() {
    isLoop = true;
    // From 10 to 17 the steps give 13, 16 and 17.
    while (tempMoney < showMoney) {
        // A step never passes the total, or the counter would have to drop back to it.
        tempMoney += int(std::min<std::int64_t>(coinsPerStep, std::int64_t(showMoney) - tempMoney));
        moneyUI->text = withThousands(tempMoney);
        co_await seconds(countAnimWaitTime);
    }
    moneyUI->text = withThousands(showMoney);
    isLoop = false;
}

}  // namespace poyorin
