/*
 * Reduces the game's named events to three SDK calls: a first-time experience, a retention event
 * with one text parameter, and a numbered cohort. The shared class does this mapping in its
 * overrides and ends in three private pure virtuals, which the Android and iOS classes implement.
 * A new event therefore needs only a line in the shared class, while a new platform needs the
 * three calls.
 */
#pragma once

#include "social/analytics/anaritics_adbrix_base.h"

namespace vornelli::common::analytics {

/// Turns every event into one of the three kinds that the SDK knows.
class anaritics_adbrix_sdk : public anaritics_adbrix_base {
public:
    void appFirstOpen(Word name) override { firstTimeExperience(name); }
    void startTutorial(Word name) override { firstTimeExperience(name); }
    void endTutorial(Word name) override { firstTimeExperience(name); }
    void skipTutorial(Word name) override { firstTimeExperience(name); }
    void levelUp(Word name, int level) override { retention(name, std::to_string(level)); }
    void unlockItem(Word name, Word type, Word itemName) override;
    void openPanel(Word name, Word type) override { retention(name, type); }
    void useVirtualMoney(Word name, double value) override;
    void share(Word name, Word socialName, Word type) override;
    // An empty type is sent as "UNKNOWN", so the parameter is not blank.
    void review(Word name, Word type) override { retention(name, type.empty() ? "UNKNOWN" : type); }
    // The caller's version is ignored; the parameter comes from the app's own facts.
    void updateApp(Word name, Word /*version*/) override { retention(name, app().facts().version); }

    void firstStorySkip(Word name) override { firstTimeExperience(name); }
    // This event and the two below each own one cohort number, 1 to 3, and pass their name as the
    // filter.
    void clearLevel1(Word name) override { setCustomCohort(1, name); }
    void vist3times(Word name) override { setCustomCohort(2, name); }
    void play10Minutes(Word name) override { setCustomCohort(3, name); }

private:
    virtual void firstTimeExperience(Word name) = 0;
    virtual void retention(Word name, Word parameter) = 0;
    /// `cohort` counts from 1.
    virtual void setCustomCohort(int cohort, Word filterName) = 0;
};

class anaritics_adbrix_Android final : public anaritics_adbrix_sdk {
private:
    void onCreate() override;
    void onPause(bool paused) override;
    void firstTimeExperience(Word name) override;
    void retention(Word name, Word parameter) override;
    void setCustomCohort(int cohort, Word filterName) override;
};

class anaritics_adbrix_iOS final : public anaritics_adbrix_sdk {
private:
    void firstTimeExperience(Word name) override;
    void retention(Word name, Word parameter) override;
    void setCustomCohort(int cohort, Word filterName) override;
};

}  // namespace vornelli::common::analytics
