#pragma once

#include "core/Game.h"

namespace poyorin {

/// A progress bar whose fill slides in from the left, behind a mask.
class healthBar : public Component {
public:
    /// The fill, placed as it is when the bar is full.
    Ref<Object> progressBarRectTransform;

    /// The bar always moves at once.
    void addCountAndMoveBar(int count, bool /*noAnime*/ = false);

protected:
    /// Empties the bar.
    void setUpBar(int countWhenFull);

    int maxHelth = 0;

private:
    float minValue = 0;
    float maxValue = 0;
    float oneMove = 0;
};

}  // namespace poyorin
