#pragma once

#include "core/enums.h"
#include "field/paraparaAnime.h"

namespace poyorin {

/// A picture, or a sheet of frames, in a figure's content folder.
struct FigureLook {
    std::string name;
    /// Seconds a frame, cycles between two rests, and the length of a rest.
    float speed = 0;
    int intervalCount = 0;
    float interval = 0;
    bool useAnime = false;

    void showOn(paraparaAnime& figure, contentsType folder) const;
};

}  // namespace poyorin
