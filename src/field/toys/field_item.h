#pragma once

#include "field/paraparaAnime.h"

namespace poyorin {

/// A toy on the field. While it is played with, its frames show the player too.
class field_item : public paraparaAnime {
public:
    /// The row of `status_item`.
    int itemID = 0;

    void setItemID(int id);
    std::vector<int> PlayCharaID() const;
    int Money() const;
    bool isInside() const;

    void startAnime(int kind);
    void stopAnime();
};

}  // namespace poyorin
