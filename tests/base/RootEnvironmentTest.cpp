#include "base/RootEnvironment.h"

#include "tests/support/Fixtures.h"
#include "tests/support/OtherUsers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// The platform root takes: one named is kept when it shows on the session's
// display or nowhere; one that serves a port (vnc), or would be tried in
// turn with one (a ";" list), gives way to the session's own display, and
// to Qt's default (which needs one) without any.
TEST(RootEnvironment, OnlyAPlatformOfTheSessionsOwnDisplayIsTaken) {
    struct Case {
        const char* value;
        bool wayland;
        bool x11;
        bool keepOptions;
        const char* expected;
    };
    const Case cases[] = {
        {"xcb", false, true, true, "xcb"},
        {"wayland;xcb", true, true, true, "wayland;xcb"},
        {"offscreen:configfile=/home/u/screens.json", false, false, true, "offscreen:configfile=/home/u/screens.json"},
        {"offscreen:configfile=/home/u/screens.json", false, false, false, "offscreen"},
        {"vnc", false, true, true, "xcb"},
        {"vnc:size=800x600", true, true, true, "wayland"},
        {"xcb;vnc", false, true, true, "xcb"},
        {"vnc", false, false, true, ""},
        {"linuxfb", false, true, true, "xcb"},
        {"", false, true, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(LocalDisplayPlatform(c.value, c.wayland, c.x11, c.keepOptions), c.expected);
    }
}

// What root keeps of a user's environment: the display, language, time zone
// and terminal, and a local platform without its options; everything else,
// named anywhere or not, is left out; HOME, USER and LOGNAME are root's own
// account's, PATH the system's folders. Applied again, the list is the same,
// so the program that started again in it does not start once more.
TEST(RootEnvironment, RootKeepsOnlyTheListedVariables) {
    const passwd* account = getpwuid(0);
    ASSERT_NE(account, nullptr);
    const std::vector<std::string> users = {
        "HOME=/home/saver", "USER=saver", "DISPLAY=:1", "WAYLAND_DISPLAY=wayland-0",
        "XAUTHORITY=/home/saver/.Xauthority", "LANG=de_DE.UTF-8", "LC_ALL=de_DE.UTF-8", "LC_NUMERIC=de_DE.UTF-8",
        "TZ=Europe/Berlin", "TERM=xterm", "QT_QPA_PLATFORM=offscreen:configfile=/home/saver/s.json",
        "QT_PLUGIN_PATH=/home/saver/plugins", "FONTCONFIG_FILE=/home/saver/fonts.conf", "LD_PRELOAD=/home/saver/x.so",
        "GTK_MODULES=x", "GIO_EXTRA_MODULES=/home/saver/gio", "XDG_CONFIG_HOME=/home/saver/.config",
        "XDG_RUNTIME_DIR=/run/user/4245", "SUDO_USER=saver", "PATH=/home/saver/bin:/usr/bin", "ZZ_NAMED_NOWHERE=1"};
    std::vector<std::string> own = RootsOwnEnvironment(users);
    // The runtime folder root's sessions have, where this machine has one.
    own.erase(std::remove(own.begin(), own.end(), "XDG_RUNTIME_DIR=/run/user/0"), own.end());
    std::vector<std::string> expected = {"DISPLAY=:1",
                                         "HOME=" + std::string(account->pw_dir),
                                         "LANG=de_DE.UTF-8",
                                         "LC_ALL=de_DE.UTF-8",
                                         "LC_NUMERIC=de_DE.UTF-8",
                                         "LOGNAME=" + std::string(account->pw_name),
                                         "PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin",
                                         "QT_QPA_PLATFORM=offscreen",
                                         "TERM=xterm",
                                         "TZ=Europe/Berlin",
                                         "USER=" + std::string(account->pw_name),
                                         "WAYLAND_DISPLAY=wayland-0",
                                         "XAUTHORITY=/home/saver/.Xauthority"};
    // A sanitized build keeps its sanitizer's options, which this list has none of.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(own, expected);
    const std::vector<std::string> first = RootsOwnEnvironment(users);
    EXPECT_EQ(RootsOwnEnvironment(first), first);
}

// Which environments are root's own. Folders are judged by who may write
// them: a scratch folder of root's (0700) stands for root's home, one given
// to a user for theirs.
TEST(RootEnvironment, AnEnvironmentNamingAUsersFoldersOrStartedForAUserIsNotRoots) {
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can make folders of root's and of another user's";
    ScratchFolder scratch;
    ASSERT_EQ(chmod(scratch.Path().c_str(), 0755), 0);
    const std::string roots = scratch.File("root");
    const std::string users = scratch.File("user");
    std::filesystem::create_directory(roots);
    std::filesystem::create_directory(users);
    ASSERT_EQ(chmod(roots.c_str(), 0700), 0);
    Own(users, kSaver);
    WriteWholeFile(users + "/fonts.conf", "<fontconfig/>");
    Own(users + "/fonts.conf", kSaver);
    struct Case {
        std::vector<std::string> environment;
        bool roots;
    };
    const Case cases[] = {
        {{"HOME=" + roots, "XDG_RUNTIME_DIR=" + roots, "ZZ_NAMED_NOWHERE=1", "QT_QPA_PLATFORM=vnc"}, true},
        {{"HOME=" + users}, false},
        {{"HOME=" + roots, "XDG_CONFIG_HOME=" + users}, false},
        {{"HOME=" + roots, "XDG_DATA_DIRS=/usr/share:" + users}, false},
        {{"HOME=" + roots, "SUDO_USER=saver"}, false},
        {{"HOME=" + roots, "PKEXEC_UID=4245"}, false},
        {{"HOME=" + roots, "FONTCONFIG_FILE=" + users + "/fonts.conf"}, false},
        {{"HOME=" + roots, "QT_PLUGIN_PATH=" + roots + ":" + users}, false},
        {{"HOME=" + roots, "LD_LIBRARY_PATH=relative/lib"}, false},
        {{"HOME=" + roots, "QT_PLUGIN_PATH=" + roots}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.environment.back());
        EXPECT_EQ(IsRootsOwnEnvironment(c.environment), c.roots);
    }
}
