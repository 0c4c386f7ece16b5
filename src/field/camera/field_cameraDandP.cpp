/*
 * Picks zoom and movement limits by field size and suspends the base class's update while
 * `isShowUI` is set.
 */
#include "field/camera/field_cameraDandP.h"

#include "core/data/dataManager.h"
#include "core/gameManager.h"
#include "engine/input/Input.h"

namespace poyorin {

void field_cameraDandP::moveAndMaxZoom(int moveAreaAndMaxZoomLimit) {
    // Sizes outside the shorter list go to its nearest end: with 4 entries, 7 takes index 3 and -1
    // takes 0.
    const int largest = int(std::min(maxZoomLimit.size(), moveAreaLimit.size())) - 1;
    const auto size = std::size_t(std::max(std::min(moveAreaAndMaxZoomLimit, largest), 0));
    setMoveAndMaxZoom(moveAreaLimit.at(size), maxZoomLimit.at(size));
}

void field_cameraDandP::tapAddChara(bool /*isTap*/) {
    constexpr double delay = 0.1;
    gameManager::instance->isShowUI = true;
    // Ending the earlier wait gives the latest tap its full 0.1 seconds.
    hold_.stop();
    hold_ = run(after(delay, [] { gameManager::instance->isShowUI = false; }));
}

void field_cameraDandP::onCreate() {
    // Appending first means neither list is empty when `moveAndMaxZoom` indexes them.
    maxZoomLimit.push_back(maxZoom);
    moveAreaLimit.push_back(moveArea);
    pichAndDragAndTap::onCreate();
    moveAndMaxZoom(dataManager::instance->saveObj.moveAndZoom);
}

void field_cameraDandP::myUpdate() {
    if (gameManager::instance->isShowUI) return trackGrip(input().touches());
    pichAndDragAndTap::myUpdate();
}

}  // namespace poyorin
