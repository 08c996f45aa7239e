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
// and terminal, and a local platform without its options; the display's
// authority file only as root's own copy (the user's path is left out);
// everything else,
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
                                         "WAYLAND_DISPLAY=wayland-0"};
    // A sanitized build keeps its sanitizer's options, which this list has none of.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(own, expected);
    const std::vector<std::string> first = RootsOwnEnvironment(users);
    EXPECT_EQ(RootsOwnEnvironment(first), first);
}

// A time zone and a language reach root's environment only as names, as
// sudo checks them: a TZ that the C library and Qt would open as a file (a
// path, after the ":" they allow first, or a name that climbs out of the
// zone folder with "..") and a LANG, LC_* or TERM holding "/" (data read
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
        {"TERM=xterm-256color", true},
        {"TERM=/home/saver/terminfo/x", false},
        {"TERM=%s", false},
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

// Root's process is given the line the program builds: the program's name,
// "-platform" with a local platform written from the program's own names
// (a platform that serves a port gives way to the session's display, and
// options are left out), and the first argument that is no option nor the
// value of one as the project file. Every other argument is left out with
// a note, whatever Qt would make of it: Qt takes a value for -title,
// -geometry and -icon only on xcb, so after "-platform offscreen" the
// argument after one of them is read as an option of its own. A project
// beginning with "-" is given as "./" and it. The built line builds to itself.
TEST(RootEnvironment, RootsLineHoldsOnlyWhatTheProgramBuilds) {
    using Line = std::vector<std::string>;
    struct Case {
        const char* what;
        Line arguments;
        bool x11;
        Line built;
    };
    const Case cases[] = {
        {"a plugin folder and a platform after titles",
         {"zz", "-platform", "offscreen", "-title", "-platformpluginpath", "/home/saver/p", "-title", "-platform",
          "key"},
         true,
         {"zz", "-platform", "offscreen", "/home/saver/p"}},
        {"a VNC server after a title", {"zz", "-title", "-platform", "vnc:port=5901"}, true, {"zz", "vnc:port=5901"}},
        {"a style sheet in the = form after a title", {"zz", "-title", "-stylesheet=/home/saver/s", "well.peng"},
         false,
         {"zz", "well.peng"}},
        {"a window icon after a geometry", {"zz", "-geometry", "-qwindowicon", "/home/saver/i", "well.peng"}, true,
         {"zz", "/home/saver/i"}},
        {"a VNC server asked for", {"zz", "-platform", "vnc", "well.peng"}, true,
         {"zz", "-platform", "xcb", "well.peng"}},
        {"a VNC server without a display", {"zz", "-platform", "vnc", "well.peng"}, false, {"zz", "well.peng"}},
        {"two dashes and options", {"zz", "--platform", "offscreen:configfile=/home/saver/s.json"}, true,
         {"zz", "-platform", "offscreen"}},
        {"platforms repeated, the last taken",
         {"zz", "-platform", "offscreen", "well.peng", "--platform", "xcb;offscreen"},
         true,
         {"zz", "-platform", "xcb;offscreen", "well.peng"}},
        {"= forms", {"zz", "-platform=vnc", "-style=fusion", "-stylesheet=/home/saver/s", "-qmljsdebugger=port:3768"},
         true,
         {"zz"}},
        {"options that name no file", {"zz", "-reverse", "-qwindowtitle", "Well 7", "-style", "fusion", "well.peng"},
         true,
         {"zz", "well.peng"}},
        {"plugins, themes, sessions and displays",
         {"zz", "-plugin", "tuiotouch", "-platformtheme", "gtk3", "-session", "s_1", "-display", "far:0", "well.peng"},
         true,
         {"zz", "well.peng"}},
        {"an option without its value", {"zz", "well.peng", "-platform"}, true, {"zz", "well.peng"}},
        {"a project file \"--\"", {"zz", "--", "-platform", "vnc"}, true, {"zz", "-platform", "xcb", "./--"}},
        {"a project file \"-\", a second one left out", {"zz", "-", "well.peng"}, true, {"zz", "./-"}},
        {"the program's name alone", {"zz"}, true, {"zz"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> notes;
        const Line built = RootsCommandLine(c.arguments, false, c.x11, notes);
        EXPECT_EQ(built, c.built);
        EXPECT_EQ(notes.empty(), built == c.arguments);
        std::vector<std::string> again;
        EXPECT_EQ(RootsCommandLine(built, false, c.x11, again), built);
        EXPECT_EQ(again, std::vector<std::string>());
    }
    std::vector<std::string> notes;
    RootsCommandLine({"zz", "-platform", "vnc"}, false, true, notes);
    EXPECT_EQ(notes, std::vector<std::string>{"Zaveza Dozudavidiz run as root does not take -platform vnc: it would "
                                              "serve the window where other users can reach it. It shows on the "
                                              "session's own display (xcb) instead."});
    notes.clear();
    RootsCommandLine({"zz", "-stylesheet", "/home/saver/look.qss"}, false, true, notes);
    EXPECT_EQ(notes, std::vector<std::string>{"Zaveza Dozudavidiz run as root does not take -stylesheet "
                                              "/home/saver/look.qss: root's process is given no option of its "
                                              "command line, only the project file and a platform of the "
                                              "session's own display."});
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
        {{"HOME=" + roots, "XDG_RUNTIME_DIR=" + roots, "QT_QPA_PLATFORM=vnc"}, true},
        // Only root's own variables: any other is the user's, whatever USER
        // says (plain su from a session whose login set USER=root, or none).
        {{"HOME=" + roots, "XDG_RUNTIME_DIR=" + roots, "ZZ_NAMED_NOWHERE=1"}, false},
        {{"HOME=" + roots, "USER=root", "LOGNAME=root", "TMPDIR=" + users}, false},
        {{"HOME=" + roots, "TMPDIR=" + users}, false},
        {{"HOME=" + roots, "USER=root", "TMPDIR=" + roots}, false},
        {{"HOME=" + roots, "USER=root", "PATH=" + roots + ":/usr/bin"}, true},
        {{"HOME=" + roots, "USER=root", "PATH=" + users + ":/usr/bin"}, false},
        {{"HOME=" + roots, "USER=root", "PATH=/usr/bin:"}, false},
        {{"HOME=" + users}, false},
        {{"HOME=" + roots, "XDG_CONFIG_HOME=" + users}, false},
        {{"HOME=" + roots, "XDG_DATA_DIRS=/usr/share:" + users}, false},
        {{"HOME=" + roots, "SUDO_USER=saver"}, false},
        {{"HOME=" + roots, "PKEXEC_UID=4245"}, false},
        {{"HOME=" + roots, "FONTCONFIG_FILE=" + users + "/fonts.conf"}, false},
        {{"HOME=" + roots, "QT_PLUGIN_PATH=" + roots + ":" + users}, false},
        {{"HOME=" + roots, "LD_LIBRARY_PATH=relative/lib"}, false},
        {{"HOME=" + roots, "QT_PLUGIN_PATH=" + roots}, false},
        {{"HOME=" + roots, "TZ=Europe/Berlin", "LANG=de_DE.UTF-8"}, true},
        {{"HOME=" + roots, "TZ=:" + roots + "/zone"}, true},
        {{"HOME=" + roots, "TZ=" + users + "/zone"}, false},
        {{"HOME=" + roots, "TZ=:" + users + "/zone"}, false},
        {{"HOME=" + roots, "TZ=../../../../" + users + "/zone"}, false},
        {{"HOME=" + roots, "LANG=" + roots}, false},
        {{"HOME=" + roots, "LC_TIME=%s"}, false},
        // Plain su: root's HOME, the user's name and everything else of hers.
        {{"HOME=" + roots, "USER=saver", "LOGNAME=saver"}, false},
        {{"HOME=" + roots, "USER=root", "LOGNAME=root"}, true},
        {{"HOME=" + roots, "QT_LOGGING_CONF=" + users + "/logging.ini"}, false},
        {{"HOME=" + roots, "QT_QPA_PLATFORM=offscreen:configfile=" + users + "/screens.json"}, false},
        {{"HOME=" + roots, "QT_QPA_PLATFORM=offscreen:configfile=" + roots + "/screens.json"}, true},
        {{"HOME=" + roots, "XCURSOR_PATH=" + roots + ":" + users}, false},
        {{"HOME=" + roots, "XLOCALEDIR=" + users}, false},
        {{"HOME=" + roots, "XAUTHORITY=" + users + "/fonts.conf"}, false},
        {{"HOME=" + roots, "DBUS_SESSION_BUS_ADDRESS=unix:path=" + users + "/bus"}, false},
        {{"HOME=" + roots, "DBUS_SESSION_BUS_ADDRESS=unix:abstract=/tmp/dbus-x,guid=1"}, false},
        {{"HOME=" + roots, "DBUS_SESSION_BUS_ADDRESS=tcp:host=localhost,port=1"}, false},
        {{"HOME=" + roots, "DBUS_SESSION_BUS_ADDRESS=unix:path=" + roots + "/bus,guid=1"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.environment.back());
        EXPECT_EQ(IsRootsOwnEnvironment(c.environment), c.roots);
    }
}
