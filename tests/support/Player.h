#pragma once

#include <map>

#include "support/Driver.h"

namespace support {

/// The locale that makes the game choose each of its languages.
const std::map<std::string, std::string>& localesByLanguage();

/// Drives the real game, with its shipped scenes and assets.
class Player : public Driver {
public:
    using Driver::Driver;

    /// Starts in the named scene, or as a normal start does.
    void start(const std::string& scene = "");
};

}  // namespace support
