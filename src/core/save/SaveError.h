#pragma once

#include <stdexcept>

namespace poyorin {

/// The bytes are no save, or a record could not be turned into one.
class SaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace poyorin
