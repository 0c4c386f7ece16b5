/*
 * Keeps the constants of the analytics code, among them the keys under which it remembers things
 * between starts, and the helpers that delete those keys.
 */
#pragma once

#include "engine/assets/KeyValueStore.h"

namespace vornelli::common::analytics {

struct AnariticsSetting {
    static constexpr bool USE_FIRST_ACCESS_FLAG = true;
    static constexpr bool DEBUG_LOG = true;
    static constexpr const char* SEND_PARAM_CONNECTS_CHAR = "_";
    static constexpr const char* PP_FIRST_ACCESS_APP = "AnariticsSetting_first_access_app";
    static constexpr const char* PP_APP_OPEN_COUNT = "AnariticsSetting_app_open_count";
    static constexpr const char* PP_APP_VERSION = "AnariticsSetting_app_version";

    // Without this key, the next `Analytics::initarize` reports a first opening again.
    static void deleteFirstAccessFlag() { engine::keyValueStore().deleteKey(PP_FIRST_ACCESS_APP); }

    // Deletes the three stored keys; a key added above has to be added here too.
    static void deleteAllPrefs() {
        deleteFirstAccessFlag();
        engine::keyValueStore().deleteKey(PP_APP_OPEN_COUNT);
        engine::keyValueStore().deleteKey(PP_APP_VERSION);
    }
};

/// What an iOS host sets the SDK up with. These belong to no account.
struct AnariticsAdbrixDefine {
    static constexpr const char* appKey = "00000000";
    static constexpr const char* hashKey = "0000000000000000";
};

}  // namespace vornelli::common::analytics
