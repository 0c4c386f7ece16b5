/*
 * Declares the events that an analytics adapter has to accept, split into those of every game and
 * those of this one. `Analytics` looks an adapter up by whichever interface declares the event, so
 * one component can serve both, as `anaritics_adbrix_base` does.
 */
#pragma once

#include <string>

namespace vornelli::common::analytics {

using Word = const std::string&;

/// The events that every game has. `name` is always the event's name, chosen by `Analytics`.
class Ianaritics_BasicGame {
public:
    // Appears in the error that `Analytics` logs when the adapter does not offer this interface.
    static constexpr const char* interfaceName = "Ianaritics_BasicGame";

    virtual ~Ianaritics_BasicGame() = default;
    virtual void appFirstOpen(Word name) = 0;
    virtual void startTutorial(Word name) = 0;
    virtual void endTutorial(Word name) = 0;
    virtual void skipTutorial(Word name) = 0;
    virtual void levelUp(Word name, int level) = 0;
    virtual void unlockItem(Word name, Word type, Word itemName) = 0;
    virtual void openPanel(Word name, Word type) = 0;
    virtual void useVirtualMoney(Word name, double value) = 0;
    virtual void share(Word name, Word socialName, Word type) = 0;
    virtual void review(Word name, Word type) = 0;
    virtual void updateApp(Word name, Word version) = 0;
};

/// The events of this game alone.
class Ianaritics_Uniq {
public:
    // `send` reads this through its template parameter, so each interface needs a constant of this
    // name.
    static constexpr const char* interfaceName = "Ianaritics_Uniq";

    virtual ~Ianaritics_Uniq() = default;
    virtual void firstStorySkip(Word name) = 0;
    virtual void clearLevel1(Word name) = 0;
    virtual void vist3times(Word name) = 0;
    virtual void play10Minutes(Word name) = 0;
};

}  // namespace vornelli::common::analytics
