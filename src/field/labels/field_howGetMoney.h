#pragma once

#include "core/Game.h"

namespace poyorin {

/// The "+1,500" that floats up when coins are paid.
class field_howGetMoney : public Component {
public:
    Ref<Animator> anim;
    Ref<Text> getMoneyUI;

    void howGetMoney(int money);
};

}  // namespace poyorin
