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

// A time zone and a language reach root's environment only as names, as
// sudo checks them: a TZ that the C library and Qt would open as a file (a
// path, after the ":" they allow first, or a name that climbs out of the
// zone folder with "..") and a LANG or LC_* holding "/" (locale data read
// from a path) or "%" are left out; zone names, POSIX zone rules (whose
// "/" only gives a change-over time) and locale names are kept.
TEST(RootEnvironment, TimeZoneAndLanguageAreKeptOnlyAsNames) {
    struct Case {
        const char* entry;
        bool kept;
    };
    const Case cases[] = {
        {"TZ=Europe/Berlin", true},
        {"TZ=:Asia/Kolkata", true},
        {"TZ=Etc/GMT+5", true},
        {"TZ=CET-1CEST,M3.5.0,M10.5.0/3", true},
        {"TZ=<+0530>-5:30", true},
        {"TZ=America/..Chicago", true},
        {"TZ=/home/saver/zone", false},
        {"TZ=:/home/saver/zone", false},
        {"TZ=../../../home/saver/zone", false},
        {"TZ=Europe/../../../../home/saver/zone", false},
        {"TZ=Europe/..", false},
        {"TZ=Europe/Berlin x", false},
        {"TZ=Europe/Berlin\n", false},
        {"LANG=de_DE.UTF-8", true},
        {"LC_MONETARY=de_DE.UTF-8@euro", true},
        {"LC_ALL=C", true},
        {"LANG=/home/saver/locale", false},
        {"LC_MESSAGES=../../../../home/saver/locale", false},
        {"LC_TIME=%n%n%n%s", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        const std::vector<std::string> own = RootsOwnEnvironment({"DISPLAY=:1", c.entry});
        EXPECT_EQ(std::find(own.begin(), own.end(), c.entry) != own.end(), c.kept);
        const std::string name = std::string(c.entry).substr(0, std::string(c.entry).find('='));
        const size_t named = std::count_if(own.begin(), own.end(), [&](const std::string& entry) {
            return entry.substr(0, entry.find('=')) == name;
        });
        EXPECT_EQ(named, c.kept ? 1u : 0u);
    }
}

// Root's command line passes Qt only the options on its list, none of
// which names a file. Qt reads "-platform <name>" and "--platform <name>"
// wherever they stand, a "--" before them included: a platform that serves
// a port gives way to the session's display (with its options only in
// root's own environment), a generic plugin (tuiotouch listens on a UDP
// port) is never taken, a plugin folder or a platform theme only in root's
// own environment and, for the folder, only root's alone. A style sheet, a
// window icon, a session file or another display is refused with its value;
// an option not on the list, an "=" form and an option without its value
// are refused alone. The project file, "-" and "--" stay where they are, and
// the checked line checks to itself.
TEST(RootEnvironment, TheCommandLinesPlatformAndPluginsAreCheckedAsTheEnvironmentIs) {
    using Line = std::vector<std::string>;
    struct Case {
        const char* what;
        Line arguments;
        bool rootsOwn;
        bool x11;
        Line expected;
        size_t notes;
    };
    const Case cases[] = {
        {"a VNC server asked for", {"zz", "-platform", "vnc", "well.peng"}, false, true,
         {"zz", "-platform", "xcb", "well.peng"}, 1},
        {"written with two dashes, with options", {"zz", "--platform", "vnc:size=800x600"}, true, true,
         {"zz", "--platform", "xcb"}, 1},
        {"after a \"--\"", {"zz", "well.peng", "--", "-platform", "vnc"}, true, true,
         {"zz", "well.peng", "--", "-platform", "xcb"}, 1},
        {"without a display", {"zz", "-platform", "vnc", "well.peng"}, true, false, {"zz", "well.peng"}, 1},
        {"an = form", {"zz", "-platform=vnc"}, false, true, {"zz"}, 1},
        {"an option without its value", {"zz", "well.peng", "-platform"}, false, true, {"zz", "well.peng"}, 1},
        {"the display's own platform, options left out", {"zz", "-platform", "offscreen:configfile=/home/saver/s.json"},
         false, true, {"zz", "-platform", "offscreen"}, 0},
        {"the display's own platform in root's environment", {"zz", "-platform", "xcb;offscreen"}, true, true,
         {"zz", "-platform", "xcb;offscreen"}, 0},
        {"a network input plugin", {"zz", "-plugin", "tuiotouch", "well.peng"}, true, true, {"zz", "well.peng"}, 1},
        {"a plugin in the place of a platform", {"zz", "-plugin", "-platform", "vnc"}, false, true, {"zz", "vnc"}, 1},
        {"the user's plugin folder", {"zz", "--platformpluginpath", "/home/saver/platforms"}, false, true, {"zz"}, 1},
        {"a plugin folder that is not root's alone", {"zz", "-platformpluginpath", "relative/platforms"}, true, true,
         {"zz"}, 1},
        {"the user's platform theme", {"zz", "-platformtheme", "gtk3"}, false, true, {"zz"}, 1},
        {"root's own platform theme", {"zz", "-platformtheme", "gtk3"}, true, true, {"zz", "-platformtheme", "gtk3"},
         0},
        {"a window title and right to left", {"zz", "-qwindowtitle", "Well 7", "-reverse"}, false, true,
         {"zz", "-qwindowtitle", "Well 7", "-reverse"}, 0},
        {"a title written the X way", {"zz", "--title", "Well 7"}, false, true, {"zz", "--title", "Well 7"}, 0},
        {"a window geometry", {"zz", "-qwindowgeometry", "800x600+0+0", "well.peng"}, false, true,
         {"zz", "-qwindowgeometry", "800x600+0+0", "well.peng"}, 0},
        {"a geometry written the X way", {"zz", "-geometry", "800x600"}, false, true, {"zz", "-geometry", "800x600"},
         0},
        {"a style by name", {"zz", "-style", "fusion"}, false, true, {"zz", "-style", "fusion"}, 0},
        {"a style sheet of the user's", {"zz", "-stylesheet", "/home/saver/look.qss", "well.peng"}, false, true,
         {"zz", "well.peng"}, 1},
        {"a style sheet in root's own environment", {"zz", "--stylesheet", "/root/look.qss"}, true, true, {"zz"},
         1},
        {"a style sheet in the = form", {"zz", "-stylesheet=/home/saver/look.qss", "well.peng"}, false, true,
         {"zz", "well.peng"}, 1},
        {"a style in the = form", {"zz", "-style=fusion"}, false, true, {"zz"}, 1},
        {"a window icon", {"zz", "-qwindowicon", "/home/saver/icon.png", "well.peng"}, false, true,
         {"zz", "well.peng"}, 1},
        {"an icon written the X way", {"zz", "-icon", "/home/saver/icon.png"}, true, true, {"zz"}, 1},
        {"a session file", {"zz", "-session", "saver_1", "well.peng"}, false, true, {"zz", "well.peng"}, 1},
        {"another display", {"zz", "-display", "far.example:0", "well.peng"}, true, true, {"zz", "well.peng"}, 1},
        {"the X options of a name and a visual", {"zz", "-name", "zz", "-visual", "TrueColor"}, false, true, {"zz"},
         2},
        {"the X options of a colour map", {"zz", "-ncols", "16", "-cmap", "x", "well.peng"}, false, true,
         {"zz", "well.peng"}, 2},
        {"a debugger's port", {"zz", "-qmljsdebugger=port:3768", "well.peng"}, true, true, {"zz", "well.peng"}, 1},
        {"an option not on the list", {"zz", "-testability", "well.peng"}, false, true, {"zz", "well.peng"}, 1},
        {"a lone dash and two", {"zz", "-", "--"}, false, true, {"zz", "-", "--"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> notes;
        const Line checked = RootsQtArguments(c.arguments, c.rootsOwn, false, c.x11, notes);
        EXPECT_EQ(checked, c.expected);
        EXPECT_EQ(notes.size(), c.notes);
        std::vector<std::string> again;
        EXPECT_EQ(RootsQtArguments(checked, c.rootsOwn, false, c.x11, again), checked);
        EXPECT_EQ(again, std::vector<std::string>());
    }
    std::vector<std::string> notes;
    RootsQtArguments({"zz", "-platform", "vnc"}, false, false, true, notes);
    EXPECT_EQ(notes, std::vector<std::string>{"Zaveza Dozudavidiz run as root does not take -platform vnc: it would "
                                              "serve the window where other users can reach it. It shows on the "
                                              "session's own display (xcb) instead."});
    notes.clear();
    RootsQtArguments({"zz", "-stylesheet", "/home/saver/look.qss"}, false, false, true, notes);
    EXPECT_EQ(notes, std::vector<std::string>{"Zaveza Dozudavidiz run as root does not take -stylesheet "
                                              "/home/saver/look.qss: it reads no file, and takes no setting, named "
                                              "for Qt on its command line."});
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
        {{"HOME=" + roots, "TZ=Europe/Berlin", "LANG=de_DE.UTF-8"}, true},
        {{"HOME=" + roots, "TZ=:" + roots + "/zone"}, true},
        {{"HOME=" + roots, "TZ=" + users + "/zone"}, false},
        {{"HOME=" + roots, "TZ=:" + users + "/zone"}, false},
        {{"HOME=" + roots, "TZ=../../../../" + users + "/zone"}, false},
        {{"HOME=" + roots, "LANG=" + roots}, false},
        {{"HOME=" + roots, "LC_TIME=%s"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.environment.back());
        EXPECT_EQ(IsRootsOwnEnvironment(c.environment), c.roots);
    }
}
