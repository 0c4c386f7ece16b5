#pragma once

#include "field/characters/chara.h"

namespace poyorin {

/// A slot: a place that expects one particular character and notices when it has come.
class fieldPos : public Component, public OverlapHandler {
public:
    /// The character that is expected or stands here, and its `MyID`.
    Ref<poyorin::chara> chara;
    std::string charaID;
    bool isMoveFinish = false;

    bool hasChara() const { return bool(chara); }
    /// Frees the slot.
    void init();
    /// Claims a character and waits for it.
    void expect(poyorin::chara& guest);
    /// Expects the character of another slot, which is freed.
    poyorin::chara& takeOverFrom(fieldPos& other);
    /// Takes a character that has been put right here.
    void loadingInit(poyorin::chara& guest);
    virtual void startMoveChara(poyorin::chara& guest, Vec2 pos) { guest.startMove(pos); }

protected:
    /// The expected character has come and stands still.
    virtual void onArrival() {}

private:
    void onOverlap(Object& other) override;
};

}  // namespace poyorin
