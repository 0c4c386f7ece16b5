#pragma once

#include "core/Game.h"

namespace poyorin {

/// Add it to an object to see in the log when that is shown and hidden.
class DisableEnable : public Component {
private:
    void onEnable() override { logInfo("--- enable"); }
    void onDisable() override { logInfo("--- disable"); }
};

}  // namespace poyorin
