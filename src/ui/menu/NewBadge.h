#pragma once

#include "core/Game.h"

namespace poyorin {

/// A "new" badge is a child with this tag of a button or a cell.
inline constexpr const char* newBadgeTag = "new";

inline void removeNewBadges(const Object& holder) {
    for (const auto& badge : holder.childrenTagged(newBadgeTag)) badge->destroy();
}

}  // namespace poyorin
