#pragma once

#include <utility>
#include <vector>

#include "engine/Random.h"

namespace poyorin::utils {

/// Swaps every element in turn with any other, the visited ones included.
template <class T>
std::vector<T>& Shuffle(std::vector<T>& list) {
    for (T& element : list) {
        std::swap(element, list[std::size_t(engine::rng().range(0, int(list.size())))]);
    }
    return list;
}

}  // namespace poyorin::utils
