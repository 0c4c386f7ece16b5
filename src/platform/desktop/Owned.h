#pragma once

#include <memory>

namespace platform::desktop {

template <auto release>
struct Releaser {
    template <class T>
    void operator()(T* resource) const {
        release(resource);
    }
};

/// Owns something of a C library, and hands it to `release` in the end.
template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

}  // namespace platform::desktop
