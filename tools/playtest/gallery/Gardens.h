#pragma once

#include "core/save/saveData.h"

/// The saves that the tours start from. Each builds on the one before.
namespace gallery::gardens {

using poyorin::saveData;

/// Level 6: three tables and three toys indoors, and some of every kind of thing on sale.
void cosy(saveData& save);
/// Level 15, with the first meadow full of toys.
void grown(saveData& save);
/// Every level cleared, every friend met and everything in the store.
void complete(saveData& save);

}  // namespace gallery::gardens
