#pragma once

#include "core/Game.h"

namespace poyorin {

class field_howGetMoney;

/// The money label beside the coin counter.
field_howGetMoney& buildCounterMoneyLabel(Object& scene);
/// A money label over the field. Its object is its holder: move that to a point of the world.
field_howGetMoney& buildFieldMoneyLabel(Object& parent);

/// The template of the mark over a newly met character.
void buildNewCharaIcon(Object& mark);

}  // namespace poyorin
