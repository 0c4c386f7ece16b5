/*
 * Keeps the queue moving up: every half second a free place takes the character of the place
 * behind it, which frees that one in turn, until the last place claims a wanderer.
 */
#include "field/characters/waitingPos.h"

#include <limits>

#include "field/fieldSean.h"

namespace poyorin {

void waitingPos::onCreate() {
    run(fieldSean::loop(0.5, [this] { fill(); }));
}

void waitingPos::fill() {
    if (hasChara()) return;
    if (finalPos) {
        // `expect` reads `MyID` and so marks the wanderer as claimed, which keeps other places
        // from choosing it.
        if (auto* wanderer = nearestWanderer()) expect(*wanderer);
    } else if (beforeObj && beforeObj->hasChara()) {
        takeOverFrom(*beforeObj);
    }
    if (hasChara()) startMoveChara(*chara, object().position());
}

chara* waitingPos::nearestWanderer() const {
    if (!fieldSean::instance) return nullptr;
    // The qualified name is needed because the member `chara` hides the type.
    poyorin::chara* nearest = nullptr;
    float least = std::numeric_limits<float>::infinity();
    for (const auto& pooled : fieldSean::instance->charaPool->object().rawChildren()) {
        auto* guest = pooled->isActive() ? pooled->get<poyorin::chara>() : nullptr;
        if (!guest || guest->isFocus) continue;
        const float gap = distance(pooled->position(), finalPos->position());
        if (gap < least) {
            least = gap;
            nearest = guest;
        }
    }
    return nearest;
}

int waitingPos::destroyChara() {
    if (!hasChara()) return -1;
    const int kind = chara->CharaID();
    chara->destroyChara();
    init();
    return kind;
}

}  // namespace poyorin
