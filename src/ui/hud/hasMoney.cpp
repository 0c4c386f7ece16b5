#include "ui/hud/hasMoney.h"

#include <limits>

#include "engine/graphics/Animator.h"
#include "engine/widgets/Text.h"

namespace poyorin {
namespace {

constexpr int coinsPerStep = 3;
constexpr double countAnimWaitTime = 0.01;

int cappedSum(int a, int b) {
    using Limits = std::numeric_limits<int>;
    return int(std::clamp<std::int64_t>(std::int64_t(a) + b, Limits::min(), Limits::max()));
}

}  // namespace

void hasMoney::loadMoney(int amount) {
    showMoney = tempMoney = cappedSum(showMoney, amount);
    moneyUI->text = withThousands(showMoney);
}

void hasMoney::ShowMoney(int amount) {
    showMoney = cappedSum(showMoney, amount);
    anim->setTrigger("money_txt");
    if (!isLoop) run(countUp());
}

void hasMoney::loadMoneyAndAnim(int amount) {
    anim->setTrigger("money_txt");
    loadMoney(amount);
}

Routine hasMoney::countUp() {
    isLoop = true;
    while (tempMoney < showMoney) {
        tempMoney = cappedSum(tempMoney, coinsPerStep);
        moneyUI->text = withThousands(tempMoney);
        co_await seconds(countAnimWaitTime);
    }
    moneyUI->text = withThousands(showMoney);
    isLoop = false;
}

}  // namespace poyorin
