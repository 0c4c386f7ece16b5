#pragma once

#include "ui/call/clickAddChara.h"

namespace poyorin {

/// In the bottom right corner of the HUD, with its bar and its preview.
clickAddChara& buildCallButton(Object& scene);

}  // namespace poyorin
