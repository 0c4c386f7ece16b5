#pragma once

#include "ui/tutorial/TutorialListener.h"

namespace poyorin {

/// Runs the tutorial without a screen: it keeps the progress in the save and unlocks the cushion.
class tutorialManager : public TutorialListener {
private:
    void onStart() override;
    void tutorialEvent(tutorialType type, int count) override;

    void plateRanEmpty();
    Routine endOnceRefilled();
    void endTutorial();

    /// Plates that have run empty.
    int noGohan = 0;
};

}  // namespace poyorin
