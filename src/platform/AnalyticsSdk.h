#pragma once

#include <string>

#include "platform/Services.h"

namespace platform {

/// The analytics SDK's plug-in for Android.
class AndroidAnalyticsSdk : public Service {
public:
    enum class Cohort { COHORT_1, COHORT_2, COHORT_3 };

    virtual void initPlugin() = 0;
    virtual void startApplication() = 0;
    virtual void startSession() = 0;
    virtual void endSession() = 0;
    virtual void firstTimeExperience(const std::string& name) = 0;
    virtual void retention(const std::string& name, const std::string& parameter) = 0;
    virtual void setCustomCohort(Cohort cohort, const std::string& filterName) = 0;
};

/// The analytics SDK's plug-in for iOS, which keeps its sessions by itself.
class IosAnalyticsSdk : public Service {
public:
    virtual void firstTimeExperience(const std::string& name) = 0;
    virtual void retentionWithParam(const std::string& name, const std::string& parameter) = 0;
    /// `cohort` is 1, 2 or 3.
    virtual void setCustomCohort(int cohort, const std::string& filterName) = 0;
};

}  // namespace platform
