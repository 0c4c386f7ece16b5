/*
 * Groups the digits of a number in threes.
 */
#include "engine/Basics.h"

namespace engine {

std::string withThousands(long long number) {
    std::string text = std::to_string(number);
    const std::size_t sign = number < 0 ? 1 : 0;
    // Works from the right, so positions still to come stay valid. Counting the sign keeps -123456
    // from becoming "-,123,456".
    for (std::size_t end = text.size(); end > sign + 3; end -= 3) text.insert(end - 3, ",");
    return text;
}

}  // namespace engine
