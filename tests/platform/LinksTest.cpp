/*
 * Checks which links the desktop opens, and how a second game passes its link through the data
 * folder to the one that holds the lock.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "platform/desktop/DataFolderLock.h"
#include "support/TestHost.h"

namespace {

using platform::desktop::DataFolderLock;

TEST(LinksTest, OnlyWebStoreAndAllowedSchemesAreOpened) {
    support::TestHost host;
    host.links.allowSchemesStartingWith("com.example.");
    for (const char* url : {"https://a.example/?q=$(x)", "HTTP://a", "market://details?id=a",
                            "com.example.app://res"}) {
        EXPECT_TRUE(host.links.open(url)) << url;
    }
    for (const char* url : {"", "file:///etc/passwd", "/bin/sh", "--help://a", "javascript:x://",
                            "https://a\n", "com.example./../x://"}) {
        EXPECT_FALSE(host.links.open(url)) << url;
    }
    EXPECT_EQ(host.links.opened.size(), 4U);
}

TEST(LinksTest, ALaterGameHandsItsLinkToTheRunningOne) {
    const support::TemporaryFolder scratch;
    // The long name takes the socket's path past the 108 bytes that a Unix socket address holds on
    // Linux.
    const std::string folder = scratch.path() + "/" + std::string(150, 'x');
    {
        const DataFolderLock running(folder);
        const DataFolderLock later(folder);
        ASSERT_TRUE(running.isHeld());
        ASSERT_FALSE(later.isHeld());
        EXPECT_TRUE(later.handOver("app://hello"));
        EXPECT_THAT(running.receive(), ::testing::ElementsAre("app://hello"));

        struct stat socket {};
        ASSERT_EQ(stat((folder + "/links.socket").c_str(), &socket), 0);
        // Group and others have no rights to the socket.
        EXPECT_EQ(socket.st_mode & 077, 0U);
    }
    // The lock ends with its holder.
    EXPECT_TRUE(DataFolderLock(folder).isHeld());
}

}  // namespace
