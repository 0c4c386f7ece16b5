# A release must carry the key of the releases before it, or it cannot read their saves.
set(POYORIN_SAVE_KEY "wunp57tzhxo41gbmqvl6acry0kif2jse" CACHE STRING
    "The key of the save files: 32 lower-case letters and digits")

string(LENGTH "${POYORIN_SAVE_KEY}" key_length)
if(NOT key_length EQUAL 32 OR NOT POYORIN_SAVE_KEY MATCHES "^[a-z0-9]+$")
    message(FATAL_ERROR "POYORIN_SAVE_KEY must be 32 lower-case letters and digits")
endif()

# A header and not a definition, because compiler command lines end up in build logs.
file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/include/save_key/SaveKey.h" @ONLY CONTENT [[
#pragma once

#include <string_view>

inline constexpr std::string_view saveKey = "@POYORIN_SAVE_KEY@";
]])
add_library(save_key INTERFACE)
target_include_directories(save_key INTERFACE "${PROJECT_BINARY_DIR}/include/save_key")
