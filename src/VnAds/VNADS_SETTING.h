/*
 * Holds the fixed names that the house ads work with: the key of the saved interstitial counter,
 * the bundle and asset of each downloaded record, the template paths and the bundle variant for a
 * language.
 */
#pragma once

#include "VnAds/Library.h"

namespace Vornelli::Ads::VNADS_SETTING {

inline constexpr const char* PP_INTER_COUNT = "vnads_inter_count";

/// Where a record of the house ads is.
struct Source {
    const char* bundle;
    const char* asset;
};

inline constexpr Source META{"vnadsmeta", "vnAdsMetaData"};
inline constexpr Source INTERSTITIAL{"vnadsinter", "vnAdsInterData"};
inline constexpr Source WALL{"vnadswall", "vnAdsWallData"};

inline const std::string UNIQ_DIR_NAME = "VnAds/";

namespace templates {
// These strings are built at start-up from `UNIQ_DIR_NAME`, which therefore has to be defined
// above them.
inline const std::string INFOMATION = UNIQ_DIR_NAME + "Infomation";
inline const std::string INTERSTITIAL = UNIQ_DIR_NAME + "Interstitial";
inline const std::string WALL = UNIQ_DIR_NAME + "Wall";
inline const std::string WALL_CONTENT = UNIQ_DIR_NAME + "WallContent";
inline const std::string ICON = UNIQ_DIR_NAME + "NativeIcon";
}  // namespace templates

// A language without a case of its own gets "jp", so the result is never null.
constexpr const char* getVariantStgForVnAds(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::English: return "en";
        case SystemLanguage::Korean: return "ko";
        case SystemLanguage::ChineseSimplified: return "zhs";
        case SystemLanguage::ChineseTraditional: return "zht";
        default: return "jp";
    }
}

}  // namespace Vornelli::Ads::VNADS_SETTING
