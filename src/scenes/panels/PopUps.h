#pragma once

#include "scenes/kit/Kit.h"
#include "ui/store/PriceColors.h"

namespace poyorin {

inline constexpr PriceColors priceColors{kit::cocoa, kit::coral};

/// The pop-up frame, and in its pool the pop-ups "toy", "goods", "food" and "friend".
void buildPopUps(Object& scene);

/// A number with a coin on its left; the coin is its child, so that they hide together.
Text& priceLabel(Object& parent, std::string name, float width, int fontSize);

}  // namespace poyorin
