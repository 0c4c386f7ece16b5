#pragma once

// What every file of the mediation library needs.

#include <utility>

#include "engine/Application.h"
#include "engine/scene/Object.h"

namespace Vornelli::Mediation {

using namespace engine;  // NOLINT(google-build-using-namespace): it is written in its terms.

inline namespace Common {

struct VornelliMediationDefine {
    static constexpr const char* PLUGIN_VERSION = "v1.0.5.2";
    static constexpr const char* PLUGIN_NAME = "Vornelli Mediation";

    /// The paths of the library's assets.
    struct RESOUCES_LOAD {
        static inline const std::string ROOT_DIR = "VornelliMediation/";
        static inline const std::string CLIENTS = ROOT_DIR + "VornelliMediationClients";
        static inline const std::string SETTING = ROOT_DIR + "MediationSetting";
        static inline const std::string NATIVE_ADS_1 = ROOT_DIR + "NativeAdsObj";
        static inline const std::string NATIVE_ADS_2 = ROOT_DIR + "NativeAdsObj2";
    };
};

}  // namespace Common
}  // namespace Vornelli::Mediation
