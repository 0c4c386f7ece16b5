#pragma once

#include "field/paraparaAnime.h"

namespace poyorin {

/// A flip-book that starts by itself, for trying out frames and timings.
class test_paraparaAnime : public paraparaAnime {
public:
    std::vector<SpriteRef> parapara;
    float speed = 0;
    int nextIntervalCount = 0;
    float _interval = 0;

private:
    void onStart() override { _startAnime(parapara, speed, nextIntervalCount, _interval); }
};

}  // namespace poyorin
