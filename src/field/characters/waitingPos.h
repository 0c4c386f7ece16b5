#pragma once

#include "field/characters/fieldPos.h"

namespace poyorin {

/// A place in the queue. When free it calls up the character behind it; the last place calls the
/// nearest wanderer.
class waitingPos : public fieldPos {
public:
    Ref<waitingPos> beforeObj;
    /// For the last place only: the point that "nearest" is measured from.
    Ref<Object> finalPos;

    /// Takes its character off the field and gives its kind, or -1 when there is none.
    int destroyChara();

private:
    void onCreate() override;
    void fill();
    poyorin::chara* nearestWanderer() const;
};

}  // namespace poyorin
