/*
 * Looks up unit ids, puts off a load until the client is initialised, and carries the SDK's
 * callbacks over to the main thread. `loadOnceInitialized` starts a routine that checks the flag
 * frame by frame and then calls the client's own `LoadAd`.
 */
#include "VornelliMediationCore/VornelliAdsClientBase.h"

#include "VornelliMediationCore/MediationSetting.h"
#include "VornelliMediationCore/VornelliMediation.h"
#include "VornelliMediationCore/admob/AdmobEventExecuter.h"

namespace Vornelli::Mediation {
namespace {

// The pointer to a member lets one lookup serve all units. The settings are asked for on each
// call, so an id is not kept from an earlier one.
std::string unitId(AdmobSettingPlatForm AdmobSetting::*unit) {
    const auto setting = VornelliMediation::Setting();
    return setting ? (setting->Admob.*unit).Android : "";
}

}  // namespace

std::string VornelliAdsClientBase::AdmobBannerID() {
    return unitId(&AdmobSetting::BANNER_ID);
}

std::string VornelliAdsClientBase::AdmobInterstitalID() {
    return unitId(&AdmobSetting::INTERSTITIAL_ID);
}

std::string VornelliAdsClientBase::AdmobRewordVideoID() {
    return unitId(&AdmobSetting::REWORD_VIDEO_ID);
}

std::string VornelliAdsClientBase::GetAdmobNativeID(VornelliNativeAdsType type) {
    switch (type) {
        case VornelliNativeAdsType::TYPE_1: return unitId(&AdmobSetting::NATIVE_ADS1_ID);
        case VornelliNativeAdsType::TYPE_2: return unitId(&AdmobSetting::NATIVE_ADS2_ID);
    }
    return "";
}

void VornelliAdsClientBase::loadOnceInitialized() {
    // While the routine waits, further requests are dropped, as its one `LoadAd` answers them all.
    if (!initializedWaiting.isRunning()) initializedWaiting = run(awaitInitialization());
}

Action VornelliAdsClientBase::queued(Action step) {
    // `self` is tested when the step runs, not when it is queued, because the client may be
    // destroyed in between.
    const Action guardedStep = [self = Ref<Component>(this), step = std::move(step)] {
        if (self) step();
    };
    return [guardedStep] { AdmobEventExecuter::executeInUpdate(guardedStep); };
}

Routine VornelliAdsClientBase::awaitInitialization() {
    while (!initialized) co_await nextFrame();
    LoadAd();
}

}  // namespace Vornelli::Mediation
