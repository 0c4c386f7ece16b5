/*
 * Forwards analytics events to the Android or iOS SDK. Shared overrides fold the details of an
 * event into one string and call `retention`, which each platform class directs to its own SDK.
 * The Android class also ties the SDK's start and its sessions to the component's life cycle.
 */
#include "social/analytics/anaritics_adbrix_sdk.h"

#include "platform/AnalyticsSdk.h"
#include "social/analytics/AnariticsSetting.h"

namespace vornelli::common::analytics {
namespace {

std::string joined(Word first, Word second) {
    return first + AnariticsSetting::SEND_PARAM_CONNECTS_CHAR + second;
}

platform::AndroidAnalyticsSdk& androidSdk() {
    return app().service<platform::AndroidAnalyticsSdk>();
}

platform::IosAnalyticsSdk& iosSdk() {
    return app().service<platform::IosAnalyticsSdk>();
}

}  // namespace

void anaritics_adbrix_sdk::unlockItem(Word name, Word type, Word itemName) {
    // Type "hat" and item "red" become "hat_red"; without a type the item goes alone, with no
    // separator in front.
    retention(name, type.empty() ? itemName : joined(type, itemName));
}

void anaritics_adbrix_sdk::useVirtualMoney(Word name, double value) {
    retention(name, fmt::format("{}", value));
}

void anaritics_adbrix_sdk::share(Word name, Word socialName, Word type) {
    // Here the second part is the optional one, so the social name leads and stands alone when the
    // type is empty.
    retention(name, type.empty() ? socialName : joined(socialName, type));
}

void anaritics_adbrix_Android::onCreate() {
    androidSdk().initPlugin();
    androidSdk().startApplication();
    // This override replaces the base's, so without this call the visit would not be counted nor
    // the version stored.
    anaritics_adbrix_base::onCreate();
}

void anaritics_adbrix_Android::onPause(bool paused) {
    anaritics_adbrix_base::onPause(paused);
    if (paused) {
        androidSdk().endSession();
    } else {
        androidSdk().startSession();
    }
}

void anaritics_adbrix_Android::firstTimeExperience(Word name) {
    androidSdk().firstTimeExperience(name);
}

void anaritics_adbrix_Android::retention(Word name, Word parameter) {
    androidSdk().retention(name, parameter);
}

void anaritics_adbrix_Android::setCustomCohort(int cohort, Word filterName) {
    // Callers count cohorts from 1 and the Android enum is reached with one less: 1 becomes
    // `Cohort(0)`. The iOS class passes the number on unchanged.
    androidSdk().setCustomCohort(platform::AndroidAnalyticsSdk::Cohort(cohort - 1), filterName);
}

void anaritics_adbrix_iOS::firstTimeExperience(Word name) {
    iosSdk().firstTimeExperience(name);
}

void anaritics_adbrix_iOS::retention(Word name, Word parameter) {
    iosSdk().retentionWithParam(name, parameter);
}

void anaritics_adbrix_iOS::setCustomCohort(int cohort, Word filterName) {
    iosSdk().setCustomCohort(cohort, filterName);
}

}  // namespace vornelli::common::analytics
