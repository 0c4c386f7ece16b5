#include "field/characters/fieldPos.h"

#include "core/gameManager.h"

namespace poyorin {

void fieldPos::init() {
    chara = nullptr;
    charaID.clear();
    isMoveFinish = false;
}

void fieldPos::expect(poyorin::chara& guest) {
    chara = guest;
    charaID = guest.MyID();
    isMoveFinish = false;
}

chara& fieldPos::takeOverFrom(fieldPos& other) {
    expect(*other.chara);
    other.init();
    return *chara;
}

void fieldPos::loadingInit(poyorin::chara& guest) {
    expect(guest);
    guest.loadingInit();
    isMoveFinish = true;
}

void fieldPos::onOverlap(Object& other) {
    if (isMoveFinish || !chara || &chara->object() != &other) return;
    // A meal or a play must not begin while game time is stopped; the overlap will still be there.
    if (gameManager::instance->isStopTime) return;
    // A body is wide, and touches the trigger well before its feet are on the spot.
    if (distance(other.position(), object().position()) > chara::reach) return;

    chara->stopMove();
    chara->clearAllNextPosition();
    isMoveFinish = true;
    onArrival();
}

}  // namespace poyorin
