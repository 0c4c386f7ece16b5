#pragma once

#include "core/Game.h"

namespace poyorin {

/// The coin counter.
class hasMoney : public Component {
public:
    Ref<Text> moneyUI;
    /// Its trigger "money_txt" bounces the counter.
    Ref<Animator> anim;

    /// Adds to the total and shows it at once.
    void loadMoney(int amount);
    /// Adds to the total and counts up to it.
    void ShowMoney(int amount);
    void loadMoneyAndAnim(int amount);

    /// What the counter shows, or will once it has counted up.
    int total() const { return showMoney; }

private:
    Routine countUp();

    int showMoney = 0;
    /// The highest number shown so far; a count-up starts from it.
    int tempMoney = 0;
    bool isLoop = false;
};

}  // namespace poyorin
