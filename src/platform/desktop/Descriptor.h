/*
 * Closes a file descriptor together with the object that holds it, with -1 standing for none.
 */
#pragma once

#include <unistd.h>

#include <utility>

namespace platform::desktop {

/// Owns a file descriptor.
class Descriptor {
public:
    explicit Descriptor(int number = -1) : number_(number) {}
    Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        // The old number goes to `other` and is closed when that one is destroyed.
        std::swap(number_, other.number_);
        return *this;
    }
    ~Descriptor() {
        if (number_ >= 0) close(number_);
    }

    int get() const { return number_; }
    explicit operator bool() const { return number_ >= 0; }

private:
    int number_;
};

}  // namespace platform::desktop
