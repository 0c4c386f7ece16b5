/*
 * Dresses a figure in a look, either as a running flip-book from a sheet or as one still picture.
 */
#include "field/figures/FigureLook.h"

#include "core/data/dataManager.h"

namespace poyorin {

void FigureLook::showOn(paraparaAnime& figure, contentsType folder) const {
    const dataManager& data = *dataManager::instance;
    if (useAnime) {
        figure._startAnime(data.loadSliceSprite(folder, name), speed, intervalCount, interval);
    } else {
        figure._stopAnime(data.loadSprite(folder, name));
    }
}

}  // namespace poyorin
