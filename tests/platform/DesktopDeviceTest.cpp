/*
 * Gives picturesFolderFrom the text of a user-dirs file and a home folder, and compares the path
 * that comes back.
 */
#include <gtest/gtest.h>

#include "platform/desktop/DesktopDevice.h"

namespace {

TEST(DesktopDevice, FindsThePicturesFolderThatTheDesktopNames) {
    struct Case {
        std::string userDirs, folder;
    };
    const std::string home = "/home/mika";
    // "$HOME" stands for the home folder, so "$HOME/Bilder" becomes "/home/mika/Bilder". Escaped
    // quotes lose their backslash, and of two usable lines the later one wins. Without a usable
    // line the answer is Pictures in the home folder.
    for (const auto& [userDirs, folder] : {
             Case{"", "/home/mika/Pictures"},
             Case{"# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                  "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
                  "/home/mika/Bilder"},
             Case{"XDG_PICTURES_DIR=\"/srv/photos/mika\"", "/srv/photos/mika"},
             Case{"XDG_PICTURES_DIR=\"$HOME/My \\\"Best\\\" Shots\"",
                  "/home/mika/My \"Best\" Shots"},
             Case{"XDG_PICTURES_DIR=\"$HOME/\u753b\u50cf\"", "/home/mika/\u753b\u50cf"},
             // Neither quoted nor absolute: the desktop's tools would not take it either.
             Case{"XDG_PICTURES_DIR=$HOME/Pics\nXDG_PICTURES_DIR=\"Pics\"", "/home/mika/Pictures"},
             Case{"XDG_PICTURES_DIR=\"$HOME/Old\"\nXDG_PICTURES_DIR=\"$HOME/New\"",
                  "/home/mika/New"},
         }) {
        EXPECT_EQ(platform::desktop::picturesFolderFrom(userDirs, home), folder) << userDirs;
    }
}

}  // namespace
