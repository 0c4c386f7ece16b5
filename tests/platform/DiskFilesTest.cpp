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

TEST(DiskFilesTest, AReplacementThatFailsLeavesTheOldFileAndNothingBesideIt) {
    for (const std::string step : {"write", "rename"}) {
        SCOPED_TRACE(step);
        const support::TemporaryFolder scratch;
        support::FlakyFiles files;
        const std::string path = scratch.path() + "/record";
        files.writeAtomically(path, "old");
        // Only the first change of the new file fails: at its write, or at its rename.
        int changes = step == "write" ? 0 : -1;
        files.shouldFail = [&](const std::string& file) {
            return file == path + ".new" && changes++ == 0;
        };
        EXPECT_THROW(files.writeAtomically(path, "a new record"), platform::FileError);
        EXPECT_EQ(files.read(path), "old");
        EXPECT_THAT(files.list(scratch.path()), testing::ElementsAre("record"));
    }
}

}  // namespace
