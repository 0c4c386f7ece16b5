#pragma once

#include <string>
#include <vector>

namespace support {

/// The rules that must hold between any two frames on the field and do not. Empty in other scenes.
std::vector<std::string> brokenInvariants();

}  // namespace support
