/*
 * Implements both analytics interfaces by turning each call and its arguments into one log line.
 * The Android class sends its lines through a shared helper that adds the prefix, while the iOS
 * class logs directly. Neither keeps any state, so calls may come in any order and nothing checks
 * that a session was started before it ends.
 */
#pragma once

#include "platform/AnalyticsSdk.h"
#include "platform/Log.h"

// The analytics SDK's two plug-ins as lines in the log. Nothing leaves the machine.

namespace poyorin {

class LoggedAndroidAnalytics final : public platform::AndroidAnalyticsSdk {
public:
    void initPlugin() override { write("initPlugin"); }
    void startApplication() override { write("startApplication"); }
    void startSession() override { write("startSession"); }
    void endSession() override { write("endSession"); }

    void firstTimeExperience(const std::string& name) override {
        write("firstTimeExperience " + name);
    }

    void retention(const std::string& name, const std::string& parameter) override {
        write(fmt::format("retention {} {}", name, parameter));
    }

    void setCustomCohort(Cohort cohort, const std::string& filterName) override {
        // The number in the log is one above the enumerator's value, so the value 0 reads
        // COHORT_1.
        write(fmt::format("setCustomCohort COHORT_{} {}", int(cohort) + 1, filterName));
    }

private:
    // The text is passed as an argument and not as the format, so braces in a name are printed as
    // they are.
    static void write(const std::string& call) { platform::logInfo("Android analytics: {}", call); }
};

class LoggedIosAnalytics final : public platform::IosAnalyticsSdk {
public:
    void firstTimeExperience(const std::string& name) override {
        platform::logInfo("iOS analytics: firstTimeExperience {}", name);
    }

    void retentionWithParam(const std::string& name, const std::string& parameter) override {
        platform::logInfo("iOS analytics: retentionWithParam {} {}", name, parameter);
    }

    void setCustomCohort(int cohort, const std::string& filterName) override {
        // Here the cohort is a plain number and is logged unchanged, without the Android side's
        // added 1.
        platform::logInfo("iOS analytics: setCustomCohort {} {}", cohort, filterName);
    }
};

}  // namespace poyorin
