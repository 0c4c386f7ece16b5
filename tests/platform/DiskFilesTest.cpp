#include <gmock/gmock.h>

#include "platform/desktop/DiskFiles.h"
#include "support/TestHost.h"

namespace {

using Cause = platform::FileError::Cause;

// What the player is told about a failed save rests on these.
TEST(DiskFilesTest, AFailedWriteTellsAFullDiskFromABarredOne) {
    const support::TemporaryFolder scratch;
    platform::desktop::DiskFiles files(false);
    files.write(scratch.path() + "/file", "");
    const std::pair<std::string, Cause> cases[] = {
        {"/dev/full", Cause::full},
        // Refused to everyone, root too.
        {"/sys/poyorin", Cause::denied},
        {scratch.path() + "/file/save", Cause::other},
    };
    for (const auto& [path, cause] : cases) {
        try {
            files.write(path, "bytes");
            ADD_FAILURE() << path << " was written";
        } catch (const platform::FileError& error) {
            EXPECT_EQ(error.cause(), cause) << error.what();
        }
    }
}

}  // namespace
