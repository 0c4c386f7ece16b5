#pragma once

#include "support/Player.h"
#include "support/StrictTest.h"

namespace support {

/// A test that plays the real game.
using GameTest = StrictTest<Player>;

}  // namespace support
