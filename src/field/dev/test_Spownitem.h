#pragma once

#include "core/Game.h"
#include "engine/input/Handlers.h"

namespace poyorin {

class field_item;
class testAnimManager;

/// A stand in the toy showroom. A tap stops the play on it, or starts it again.
class test_Spownitem : public Component, public TapHandler {
public:
    Ref<testAnimManager> manager;
    /// The play starts at the next chance: when the toy is set, or at the next tap.
    bool isAnime = false;

    void setItem(int itemID, int playerID);
    void onTap() override;

private:
    Ref<field_item> itemScript;
    int charaID = 0;
};

}  // namespace poyorin
