#pragma once

#include "core/Game.h"
#include "engine/input/Handlers.h"

namespace poyorin {

/// The mark that a newly met character wears until it is tapped.
class field_NewCharaIcon : public Component, public TapHandler {
public:
    void onTap() override { object().destroy(); }
};

}  // namespace poyorin
