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

namespace templates {
inline constexpr const char* INFOMATION = "VnAds/Infomation";
inline constexpr const char* INTERSTITIAL = "VnAds/Interstitial";
inline constexpr const char* WALL = "VnAds/Wall";
inline constexpr const char* WALL_CONTENT = "VnAds/WallContent";
inline constexpr const char* ICON = "VnAds/NativeIcon";
}  // namespace templates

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
