/*
 * Holds an ad network's ids as one string for each platform, under the root struct that is read
 * from the settings asset. The clients' base picks a unit by a pointer to a member of
 * `AdmobSetting`, so a new unit there needs the type `AdmobSettingPlatForm` too.
 */
#pragma once

#include "VornelliMediationCore/Mediation.h"
#include "engine/assets/Assets.h"

namespace Vornelli::Mediation {

struct AdmobSettingPlatForm {
    std::string iOS;
    std::string Android;
};

struct AdmobSetting {
    AdmobSettingPlatForm APP_ID;
    AdmobSettingPlatForm BANNER_ID;
    AdmobSettingPlatForm INTERSTITIAL_ID;
    AdmobSettingPlatForm REWORD_VIDEO_ID;
    AdmobSettingPlatForm NATIVE_ADS1_ID;
    AdmobSettingPlatForm NATIVE_ADS2_ID;
};

/// The settings of a second network, for which there are no clients.
struct YomobSetting {
    std::string APP_ID;
    std::string CHANNEL_ID = "10053";
    std::string INTERSTITIAL_VIDEO_ID;
    std::string STATIC_INTERSTITIAL_ID;
    std::string REWORD_VIDEO_ID;
    float LOADING_TIME_OUT = 10;
};

struct MediationSetting {
    AdmobSetting Admob;
};

void from_json(const Json& json, MediationSetting& setting);

}  // namespace Vornelli::Mediation
