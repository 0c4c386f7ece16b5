#pragma once

#include "core/Game.h"
#include "core/enums.h"

namespace poyorin {

/// What the tutorial's two components have in common. Either can run the tutorial alone.
class TutorialListener : public Component {
public:
    /// The toy that the tutorial has the player buy and place.
    int cushionId = 0;

protected:
    virtual void tutorialEvent(tutorialType type, int count) = 0;

    void listen();
    static void openFirstStory();
    void unlockCushion() const;
    bool isCushionPlaced() const;
    /// Ends the tutorial now. A little later the small talk starts, `lastly` runs and the object
    /// goes.
    void retire(const Action& lastly = nullptr);
};

}  // namespace poyorin
