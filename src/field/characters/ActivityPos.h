#pragma once

#include "field/characters/fieldPos.h"

namespace poyorin {

/// A slot at which a character spends some seconds of game time: a seat or a toy.
class ActivityPos : public fieldPos {
public:
    /// Holds the activity, or lets it go on with its next tick.
    void stopTime(bool isStop);

protected:
    void onCreate() override;
    void beginActivity(Routine activity);
    /// For good: the end of a time stop will not bring it back.
    void cancelActivity();

private:
    Routine activity_;
};

}  // namespace poyorin
