#pragma once

#include "core/Game.h"
#include "core/save/saveData.h"
#include "engine/graphics/Sprite.h"

namespace poyorin {

/// A toy (`item`), a good (`item2`) or a food: one view of their three tables and saved maps.
struct Ware {
    contentsType kind = contentsType::item;
    int id = 0;

    static bool isSold(contentsType kind);
    /// The rows in the table of that kind.
    static int count(contentsType kind);
    static OwnedMap& unlocked(contentsType kind);

    std::string name() const;
    std::string description() const;
    int price() const;
    SpriteRef icon() const;

    /// `SALE` when the save has no entry.
    itemSituation situation() const;
    void setSituation(itemSituation state) const;
    bool isOwned() const { return situation() != itemSituation::SALE; }
    bool isAffordable() const;
    /// Unlocked and not looked at yet.
    bool isNew() const;
};

}  // namespace poyorin
