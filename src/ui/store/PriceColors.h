#pragma once

#include "ui/store/Ware.h"

namespace poyorin {

/// A price shows at a glance whether the player can pay it.
struct PriceColors {
    Color affordable;
    Color tooDear;

    Color of(const Ware& ware) const { return ware.isAffordable() ? affordable : tooDear; }
};

}  // namespace poyorin
