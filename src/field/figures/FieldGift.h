#pragma once

#include "core/Game.h"

namespace poyorin {

class field_howGetMoney;

/// What the things on the field that give coins away have in common.
class FieldGift {
public:
    Ref<Object> effect;
    /// The floating label, and the holder by which it is moved.
    Ref<Object> fieldGetMoneyWrap;
    Ref<field_howGetMoney> fieldGetMoney;

protected:
    /// Pays with a chime, the effect and the label over `giver`.
    void give(int coins, const Object& giver) const;
};

}  // namespace poyorin
