#pragma once

#include <string>

namespace vornelli::common {

/// Names what the player does and hands it to the platform's adapter. Nothing comes back.
class Analytics {
public:
    /// Reports the first opening, once for each installation.
    static void initarize();

    static void startTutorial();
    static void endTutorial();
    static void skipTutorial();
    static void levelUp(int level);
    static void unlockItem(const std::string& type, const std::string& itemName);
    static void openPanel(const std::string& type);
    static void useVirtualMoney(double value);
    static void share(const std::string& socialName, const std::string& type);
    static void review(const std::string& type);
    static void updateApp();

    static void firstStorySkip();
    static void clearLevel1();
    static void vist3times();
    static void play10Minutes();

    /// The SDK needs no such test any more; this does nothing.
    static void adbrixConnectionTest() {}
};

}  // namespace vornelli::common

namespace poyorin {
using vornelli::common::Analytics;
}
