/*
 * Builds the settings from JSON from the inside out: the platform pairs, then the ids made of
 * them, then the whole.
 */
#include "VornelliMediationCore/MediationSetting.h"

#include "engine/assets/Json.h"

namespace Vornelli::Mediation {

READ_JSON_FIELDS(AdmobSettingPlatForm, iOS, Android)
READ_JSON_FIELDS(AdmobSetting, APP_ID, BANNER_ID, INTERSTITIAL_ID, REWORD_VIDEO_ID, NATIVE_ADS1_ID,
                 NATIVE_ADS2_ID)
READ_JSON_FIELDS(MediationSetting, Admob)

}  // namespace Vornelli::Mediation
