/*
 * Polls a path until its existence matches the wanted state or the deadline set at construction
 * has passed.
 */
#include "social/capture/WaitForFile.h"

#include "platform/Files.h"

namespace social {

WaitForFile::WaitForFile(std::string filePath, bool shouldExist, double timeout)
    : FilePath(std::move(filePath)),
      existance(shouldExist),
      timeoutTime(app().clock().steadySeconds() + timeout) {}

bool WaitForFile::keepWaiting() {
    // Checked before the clock, so a match on the last poll still counts.
    IsCompleted = app().service<platform::Files>().exists(FilePath) == existance;
    return !IsCompleted && app().clock().steadySeconds() < timeoutTime;
}

}  // namespace social
