#pragma once

#include "social/Social.h"

namespace social {

/// Waits for a file to be there, or to be gone, for at most `timeout` seconds of real time.
class WaitForFile {
public:
    WaitForFile(std::string filePath, bool shouldExist, double timeout);

    std::string FilePath;
    bool IsCompleted = false;

    /// Looks at the file. A routine asks once a frame.
    bool keepWaiting();

private:
    bool existance;
    double timeoutTime;
};

}  // namespace social
