// Run as root with a user's environment (sudo -E), the workbench must run
// none of the user's code or configuration and serve its window nowhere but
// on the session's display. Qt loads the platform, its theme, the style and
// input methods while the application object is made, fontconfig reads its
// configuration and writes its cache when the first font is looked up, the
// loader reads LD_* before main: all of it before or outside any line of the
// program's own. Each test starts the start-up probe (the workbench's own
// start-up, up to its style and fonts) as a separate process, as root or as
// the user, and looks at what it loaded, wrote and ran with.
//
// The probe is run from a copy in a scratch folder every user may enter: the
// build folder may lie where only root may go (a clone under /root), and the
// user's run must still find its program.

#include "tests/support/Fixtures.h"
#include "tests/support/OtherUsers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <netinet/in.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

extern char** environ;

namespace {

struct ProbeRun {
    int code = -1;           // exit code; -1 when it did not end normally
    std::string output;      // what it printed on stdout
    bool pipeOpened = false; // the watched pipe was opened for reading
};

// The start-up probe copied into `scratch` (made enterable by every user),
// so that any user can run it; empty with `why` set when the user `uid`
// still cannot.
std::string ProbeCopyFor(const ScratchFolder& scratch, uid_t uid, std::string& why) {
    const std::string folder = scratch.File("bin");
    fs::create_directories(folder);
    const std::string probe = folder + "/start-up-probe";
    fs::copy_file(ZZ_START_UP_PROBE, probe, fs::copy_options::overwrite_existing);
    ::chmod(scratch.Path().c_str(), 0755);
    ::chmod(folder.c_str(), 0755);
    ::chmod(probe.c_str(), 0755);
    const int code = InChildProcess([&] {
        if (::setgid(uid) != 0 || ::setuid(uid) != 0)
            return kCannotArrange;
        return ::access(probe.c_str(), X_OK) == 0 ? 0 : 1;
    });
    if (code == kCannotArrange)
        why = "the test cannot act as another user here";
    else if (code != 0)
        why = "user " + std::to_string(uid) + " cannot reach the scratch folder " + scratch.Path().string() +
              " (a folder above it is closed to other users)";
    return code == 0 ? probe : std::string();
}

// Runs `probe` as `uid` (root: 0) with exactly `environment` and
// `arguments` after its name, and waits for it. A sanitized build's test
// run hands on its sanitizer's options. With `pipe` (a named pipe no one
// writes to), a probe that opens it to read would wait there for good:
// meanwhile the test opens it to write whenever it can, which it can only
// while a reader has it open, so such an open is seen (`pipeOpened`) and
// let go on (it reads an empty pipe), and the test never hangs.
//
// Under AddressSanitizer the probe records every allocation's whole stack
// (fast_unwind_on_malloc=0): Debian builds Qt without frame pointers, so the
// fast unwinder stops at the first frame inside Qt, and a leak of a plugin
// Qt loads (the TUIO touch plugin) would be reported with no frame that
// names it, so not told apart from one of ours. The probe's run is short;
// the slower unwinding costs it little.
ProbeRun RunProbe(const std::string& probe, uid_t uid, std::vector<std::string> environment,
                  const std::vector<std::string>& arguments = {}, const std::string& pipe = {}) {
    for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS", "TSAN_OPTIONS"}) {
        if (const char* value = std::getenv(name)) {
            std::string entry = std::string(name) + "=" + value;
            if (std::string(name) == "ASAN_OPTIONS")
                entry += ":fast_unwind_on_malloc=0";
            environment.push_back(entry);
        }
    }
    std::vector<char*> entries;
    for (std::string& entry : environment)
        entries.push_back(entry.data());
    entries.push_back(nullptr);
    std::vector<char*> line = {const_cast<char*>(probe.c_str())};
    for (const std::string& argument : arguments)
        line.push_back(const_cast<char*>(argument.c_str()));
    line.push_back(nullptr);
    int channel[2];
    ProbeRun run;
    if (::pipe(channel) != 0)
        return run;
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        ::dup2(channel[1], 1);
        if (uid != 0 && (::setgid(uid) != 0 || ::setuid(uid) != 0))
            ::_exit(kCannotArrange);
        ::execve(probe.c_str(), line.data(), entries.data());
        ::_exit(127);
    }
    ::close(channel[1]);
    char buffer[4096];
    if (pipe.empty()) {
        for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;)
            run.output.append(buffer, static_cast<size_t>(n));
    } else {
        ::fcntl(channel[0], F_SETFL, O_NONBLOCK);
        for (;;) {
            pollfd ready{channel[0], POLLIN, 0};
            ::poll(&ready, 1, 10);
            const ssize_t n = ::read(channel[0], buffer, sizeof buffer);
            if (n > 0) {
                run.output.append(buffer, static_cast<size_t>(n));
                continue;
            }
            if (n == 0 || errno != EAGAIN)
                break; // the probe ended
            const int writer = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (writer >= 0) {
                run.pipeOpened = true;
                ::close(writer);
            }
        }
    }
    ::close(channel[0]);
    int status = 0;
    if (child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status))
        run.code = WEXITSTATUS(status);
    return run;
}

bool Printed(const ProbeRun& run, const std::string& line) {
    return ("\n" + run.output).find("\n" + line + "\n") != std::string::npos;
}

// The lines of the probe's output that begin with `prefix`, without it,
// leaving out a sanitized build's own options.
std::vector<std::string> PrintedWith(const ProbeRun& run, const std::string& prefix) {
    std::vector<std::string> lines;
    for (size_t start = 0; start < run.output.size();) {
        const size_t end = std::min(run.output.find('\n', start), run.output.size());
        const std::string line = run.output.substr(start, end - start);
        if (line.rfind(prefix, 0) == 0 && line.find("SAN_OPTIONS=") == std::string::npos)
            lines.push_back(line.substr(prefix.size()));
        start = end + 1;
    }
    return lines;
}

std::string RootsAccountHome() {
    const passwd* account = ::getpwuid(0);
    return account != nullptr && account->pw_dir != nullptr ? account->pw_dir : "/";
}

// A home of the user's and one that stands in for root's, each with its
// runtime folder, side by side in a scratch folder every user may enter.
struct Homes {
    ScratchFolder scratch;
    std::string user = scratch.File("home");
    std::string userRun = scratch.File("home/run");
    std::string root = scratch.File("root");
    std::string rootRun = scratch.File("root/run");

    Homes() {
        ::chmod(scratch.Path().c_str(), 0755);
        for (const std::string& folder : {user, userRun, root, rootRun})
            fs::create_directory(folder);
        ::chmod(root.c_str(), 0700);
        ::chmod(rootRun.c_str(), 0700);
        ::chmod(userRun.c_str(), 0700);
        Own(user, kSaver);
        Own(userRun, kSaver);
    }

    // HOME and XDG_RUNTIME_DIR: the user's, or root's stand-ins.
    std::vector<std::string> Folders(bool users) const {
        return {"HOME=" + (users ? user : root), "XDG_RUNTIME_DIR=" + (users ? userRun : rootRun)};
    }
};

// The homes and the probe copy of a test that runs the program as root and
// as the user; `why` says why that cannot be done here, empty where it can.
struct ProbeForRootAndUser {
    std::unique_ptr<Homes> homes;
    std::string why;
    std::string path;

    ProbeForRootAndUser() {
        if (::geteuid() != 0) {
            why = "the test runs the program as root and as a user";
            return;
        }
        homes = std::make_unique<Homes>();
        path = ProbeCopyFor(homes->scratch, kSaver, why);
    }
};

std::vector<std::string> Joined(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// An X server of the test's own (Xvfb), for root's window to show on; its
// DISPLAY entry in `display`, empty with `why` set where none can be had.
struct XServer {
    std::string display;
    std::string why;
    pid_t pid = 0;

    XServer() {
        if (std::system("command -v Xvfb >/dev/null 2>&1") != 0) {
            why = "Xvfb is not installed: no display to show root's window on";
            return;
        }
        int ready[2];
        if (::pipe(ready) != 0) {
            why = "no pipe to hear from Xvfb";
            return;
        }
        // Xvfb picks a free display itself and writes its number when it serves.
        const std::string fd = std::to_string(ready[1]);
        const char* const xvfb[] = {"Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0",
                                    "640x480x24", nullptr};
        if (::posix_spawnp(&pid, "Xvfb", nullptr, nullptr, const_cast<char* const*>(xvfb), environ) != 0)
            pid = 0;
        ::close(ready[1]);
        std::string number;
        char c = 0;
        while (pid != 0 && ::read(ready[0], &c, 1) == 1 && c != '\n')
            number += c;
        ::close(ready[0]);
        if (number.empty())
            why = "Xvfb did not start";
        else
            display = "DISPLAY=:" + number;
    }
    ~XServer() {
        if (pid != 0) {
            ::kill(pid, SIGTERM);
            ::waitpid(pid, nullptr, 0);
        }
    }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;
};

} // namespace

// A style plugin that writes "uid <real> euid <effective>" to "loaded-by"
// beside itself when loaded lies in a plugin folder of the user's and in one
// of root's; the environment asks for that style. The user's own run loads
// the user's plugin (so the plugin is found and works); root with the
// user's home and runtime folder, or with root's own home but the user's
// plugin folder, or with root's folders but started by sudo for the user,
// loads nothing of the user's; with root's own folders and a plugin folder
// of root's, it starts again all the same, as a plugin folder is no
// variable of root's own environment, and loads no plugin of either.
TEST(RootRunEnvironment, AUsersPluginNeverRunsInRootsProcess) {
    const ProbeForRootAndUser probe;
    if (!probe.why.empty())
        GTEST_SKIP() << probe.why;
    const Homes& homes = *probe.homes;
    const std::string userPlugins = homes.scratch.File("home/plugins");
    const std::string rootPlugins = homes.scratch.File("rootplugins");
    for (const std::string& plugins : {userPlugins, rootPlugins}) {
        fs::create_directories(plugins + "/styles");
        fs::copy_file(ZZ_UID_RECORDING_STYLE, plugins + "/styles/libuidrecorder.so");
    }
    for (const std::string& path : {userPlugins, userPlugins + "/styles", userPlugins + "/styles/libuidrecorder.so"})
        Own(path, kSaver);
    struct Case {
        const char* what;
        uid_t runAs;
        bool usersFolders; // HOME and XDG_RUNTIME_DIR the user's, else root's
        bool usersPlugins; // QT_PLUGIN_PATH the user's folder, else root's
        const char* sudoUser;
        const char* usersRecord;
        const char* rootsRecord;
    };
    const Case cases[] = {
        {"the user's own run", kSaver, true, true, nullptr, "uid 4245 euid 4245\n", ""},
        {"root with the user's environment", 0, true, true, nullptr, "", ""},
        {"root with its own home and the user's plugin folder", 0, false, true, nullptr, "", ""},
        {"root's own folders, started by sudo for the user", 0, false, false, "saver", "", ""},
        {"root's own plugin folder in root's folders", 0, false, false, nullptr, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(userPlugins + "/styles/loaded-by");
        fs::remove(rootPlugins + "/styles/loaded-by");
        std::vector<std::string> environment =
            Joined(homes.Folders(c.usersFolders), {"QT_PLUGIN_PATH=" + (c.usersPlugins ? userPlugins : rootPlugins),
                                                   "QT_STYLE_OVERRIDE=uidrecorder", "QT_QPA_PLATFORM=offscreen"});
        if (c.sudoUser != nullptr)
            environment.push_back(std::string("SUDO_USER=") + c.sudoUser);
        const ProbeRun run = RunProbe(probe.path, c.runAs, environment);
        if (run.code == kCannotArrange)
            GTEST_SKIP() << "the test cannot act as another user here";
        EXPECT_EQ(run.code, 0) << "the probe started and ended";
        EXPECT_EQ(ReadWholeFile(userPlugins + "/styles/loaded-by"), c.usersRecord);
        EXPECT_EQ(ReadWholeFile(rootPlugins + "/styles/loaded-by"), c.rootsRecord);
    }
}

// The user's font configuration adds a font folder of theirs (whose font it
// renames "ZzUsersOwnFont" as it is scanned) and puts fontconfig's cache in
// "cache", the user's link to a folder only root may write. Read by root,
// it would have root scan the user's fonts and write the cache through the
// link into root's folder. Root with the user's HOME, whose configuration
// fontconfig reads from ~/.config/fontconfig, and root with its own HOME and
// FONTCONFIG_FILE naming the user's file neither list the font nor write
// anything into root's folder; the user's own run, last so that no cache of
// the user's font folder is there before root's runs, shows the font (the
// configuration works).
TEST(RootRunEnvironment, RootReadsNoFontConfigurationOfTheUsers) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "the test runs the program as root and as a user";
    const std::string font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    if (!fs::exists(font))
        GTEST_SKIP() << "no " << font << " to stand in for the user's font";
    Homes homes;
    std::string why;
    const std::string probe = ProbeCopyFor(homes.scratch, kSaver, why);
    if (probe.empty())
        GTEST_SKIP() << why;
    const std::string config = homes.user + "/.config/fontconfig/fonts.conf";
    const std::string fonts = homes.user + "/fonts";
    const std::string rootsOnly = homes.scratch.File("roots-only");
    fs::create_directories(homes.user + "/.config/fontconfig");
    fs::create_directory(fonts);
    fs::create_directory(rootsOnly);
    ::chmod(rootsOnly.c_str(), 0700);
    fs::copy_file(font, fonts + "/UsersOwn.ttf");
    WriteWholeFile(config, "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
                           "  <dir>" + fonts + "</dir>\n"
                           "  <cachedir>" + homes.user + "/cache</cachedir>\n"
                           "  <match target=\"scan\">\n"
                           "    <test name=\"file\" compare=\"contains\"><string>" + fonts + "</string></test>\n"
                           "    <edit name=\"family\" mode=\"assign\" binding=\"same\"><string>ZzUsersOwnFont</string></edit>\n"
                           "  </match>\n</fontconfig>\n");
    PlantLink(rootsOnly, homes.user + "/cache", kSaver);
    for (const std::string& path : {homes.user + "/.config", homes.user + "/.config/fontconfig", config, fonts,
                                    fonts + "/UsersOwn.ttf"})
        Own(path, kSaver);
    struct Case {
        const char* what;
        uid_t runAs;
        bool usersFolders;
        bool fontconfigFile; // FONTCONFIG_FILE names the user's configuration
        bool usersFont;      // the user's font is listed
    };
    const Case cases[] = {
        {"root with the user's HOME", 0, true, false, false},
        {"root with its own HOME and FONTCONFIG_FILE naming the user's", 0, false, true, false},
        {"the user's own run", kSaver, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> environment = Joined(homes.Folders(c.usersFolders), {"QT_QPA_PLATFORM=offscreen"});
        if (c.fontconfigFile)
            environment.push_back("FONTCONFIG_FILE=" + config);
        const ProbeRun run = RunProbe(probe, c.runAs, environment);
        if (run.code == kCannotArrange)
            GTEST_SKIP() << "the test cannot act as another user here";
        ASSERT_EQ(run.code, 0) << "the probe started and ended";
        EXPECT_TRUE(Printed(run, "family DejaVu Sans")) << run.output;
        EXPECT_EQ(Printed(run, "family ZzUsersOwnFont"), c.usersFont) << run.output;
        EXPECT_EQ(FolderNames(rootsOnly), std::vector<std::string>()) << "a font cache written through the user's link";
    }
}

// QT_QPA_PLATFORM=vnc would have root's window served on TCP port 5900 of
// every address without a password: any user who connects sees it and
// drives root's Open and Save As. Run as root, in the user's environment or
// in its own, the probe takes the session's display instead (an X server
// here); a local platform asked for is kept.
TEST(RootRunEnvironment, RootServesNoWindowOnAPort) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "the test runs the program as root";
    const XServer server;
    if (server.display.empty())
        GTEST_SKIP() << server.why;
    const std::string display = server.display;
    Homes homes;
    struct Case {
        const char* what;
        bool usersFolders;
        const char* platform; // QT_QPA_PLATFORM, or none
        std::vector<std::string> arguments;
        const char* expected;
        std::vector<std::string> left; // the arguments left to the program
    };
    const Case cases[] = {
        {"root with the user's environment", true, "vnc", {}, "xcb", {}},
        {"root in its own environment", false, "vnc", {}, "xcb", {}},
        {"a VNC server among the platforms to try", true, "xcb;vnc:port=5901", {}, "xcb", {}},
        {"the session's display asked for", true, "xcb", {}, "xcb", {}},
        {"no display at all asked for", true, "offscreen", {}, "offscreen", {}},
        {"-platform vnc on the command line, the user's environment", true, nullptr,
         {"-platform", "vnc", "well.peng"}, "xcb", {"well.peng"}},
        {"--platform vnc on the command line, root's own environment", false, nullptr,
         {"--platform", "vnc:size=640x480", "well.peng"}, "xcb", {"well.peng"}},
        {"-platform vnc after a \"--\"", false, "xcb", {"--", "-platform", "vnc"}, "xcb", {"./--"}},
        {"the display's own platform on the command line", true, nullptr, {"-platform", "offscreen"}, "offscreen",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> environment = Joined(homes.Folders(c.usersFolders), {display});
        if (c.platform != nullptr)
            environment.push_back(std::string("QT_QPA_PLATFORM=") + c.platform);
        const ProbeRun run = RunProbe(ZZ_START_UP_PROBE, 0, environment, c.arguments);
        ASSERT_EQ(run.code, 0) << "the probe started and ended";
        EXPECT_EQ(PrintedWith(run, "platform "), std::vector<std::string>{c.expected});
        EXPECT_EQ(PrintedWith(run, "argument "), c.left);
    }
}

// A free UDP port of this machine, as the system hands one out.
unsigned short FreeUdpPort() {
    const int probe = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    socklen_t size = sizeof address;
    unsigned short port = 0;
    if (probe >= 0 && ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size) == 0)
        port = ntohs(address.sin_port);
    if (probe >= 0)
        ::close(probe);
    return port;
}

// Qt's TUIO touch plugin takes touches from a UDP port of every address, so
// "-plugin tuiotouch" would have anyone who can reach the machine touch and
// drive root's window. The user's own run listens there (the plugin loads
// and the probe sees its port); root's, in the user's environment or its
// own, with the option written either way, listens on no port and leaves
// the project file to the program.
TEST(RootRunEnvironment, RootTakesNoInputFromAPort) {
    const ProbeForRootAndUser probe;
    if (!probe.why.empty())
        GTEST_SKIP() << probe.why;
    const Homes& homes = *probe.homes;
    const unsigned short port = FreeUdpPort();
    ASSERT_NE(port, 0);
    const std::string plugin = "tuiotouch:udp=" + std::to_string(port);
    struct Case {
        const char* what;
        uid_t runAs;
        bool usersFolders;
        const char* option;
        std::vector<std::string> ports;
    };
    const Case cases[] = {
        {"the user's own run", kSaver, true, "-plugin", {std::to_string(port)}},
        {"root with the user's environment", 0, true, "-plugin", {}},
        {"root in its own environment", 0, false, "--plugin", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ProbeRun run =
            RunProbe(probe.path, c.runAs, Joined(homes.Folders(c.usersFolders), {"QT_QPA_PLATFORM=offscreen"}),
                     {c.option, plugin, "well.peng"});
        if (run.code == kCannotArrange)
            GTEST_SKIP() << "the test cannot act as another user here";
        ASSERT_EQ(run.code, 0) << "the probe started and ended";
        EXPECT_EQ(PrintedWith(run, "udp "), c.ports);
        EXPECT_EQ(PrintedWith(run, "argument "), std::vector<std::string>{"well.peng"});
    }
}

// Qt reads the file "-stylesheet" names as the application's style sheet
// and the one "-qwindowicon" names as every window's icon, both while the
// application object is made: a named pipe of the user's there, which no one
// writes to, would hold root's start for good, and any other file of the
// user's would be read with root's rights. The user's own run opens each
// (the options work); root's, with the user's environment or its own, opens
// neither and leaves the project file to the program.
TEST(RootRunEnvironment, RootReadsNoFileItsCommandLineNamesForQt) {
    const ProbeForRootAndUser probe;
    if (!probe.why.empty())
        GTEST_SKIP() << probe.why;
    const Homes& homes = *probe.homes;
    const std::string pipe = homes.user + "/look";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    Own(pipe, kSaver);
    struct Case {
        const char* what;
        uid_t runAs;
        bool usersFolders;
        const char* option;
        bool opened;
    };
    const Case cases[] = {
        {"the user's own style sheet", kSaver, true, "-stylesheet", true},
        {"root with the user's environment, a style sheet", 0, true, "-stylesheet", false},
        {"root in its own environment, a style sheet", 0, false, "--stylesheet", false},
        {"the user's own window icon", kSaver, true, "-qwindowicon", true},
        {"root with the user's environment, a window icon", 0, true, "-qwindowicon", false},
        {"root in its own environment, a window icon", 0, false, "--qwindowicon", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ProbeRun run =
            RunProbe(probe.path, c.runAs, Joined(homes.Folders(c.usersFolders), {"QT_QPA_PLATFORM=offscreen"}),
                     {c.option, pipe, "well.peng"}, pipe);
        if (run.code == kCannotArrange)
            GTEST_SKIP() << "the test cannot act as another user here";
        ASSERT_EQ(run.code, 0) << "the probe started and ended";
        EXPECT_EQ(run.pipeOpened, c.opened) << run.output;
        EXPECT_EQ(PrintedWith(run, "argument "), std::vector<std::string>{"well.peng"});
    }
}

// TZ naming a file makes the C library (and Qt) open it as the zone file:
// root would read the user's file, and a named pipe there, which nobody
// writes to, would hold root's start for good. Root with the user's
// environment, or with root's own folders but the user's pipe as TZ (as a
// path, after ":", or climbing out of the zone folder with ".."), opens
// nothing of the user's and runs in the system's zone; a zone given by name
// is kept and used (India has one offset, "IST", all year). LANG and LC_*
// holding a path or a "%" are left out, a locale name kept.
TEST(RootRunEnvironment, RootReadsNoZoneOrLocaleTheUserNames) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "the test runs the program as root";
    if (!fs::exists("/usr/share/zoneinfo/Asia/Kolkata"))
        GTEST_SKIP() << "no zone data to name a zone from";
    Homes homes;
    const std::string pipe = homes.user + "/zone";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    Own(pipe, kSaver);
    // From the zone folder up to "/", then down to the pipe.
    const std::string climb = "../../..";
    struct Case {
        const char* what;
        bool usersFolders;
        std::string zone;
        bool usersLanguage; // LANG a path of the user's, LC_TIME with "%"
        const char* kept;   // the TZ the probe ran with, or none
    };
    const Case cases[] = {
        {"the user's environment, TZ the user's pipe", true, pipe, true, nullptr},
        {"root's folders, TZ the user's pipe", false, pipe, false, nullptr},
        {"root's folders, TZ \":\" and the user's pipe", false, ":" + pipe, false, nullptr},
        {"root's folders, TZ climbing to the user's pipe", false, climb + pipe, false, nullptr},
        {"a zone by name", true, "Asia/Kolkata", true, "TZ=Asia/Kolkata"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> environment = Joined(
            homes.Folders(c.usersFolders), {"QT_QPA_PLATFORM=offscreen", "TZ=" + c.zone, "LC_NUMERIC=de_DE.UTF-8"});
        if (c.usersLanguage) {
            environment.push_back("LANG=" + homes.user + "/locale");
            environment.push_back("LC_TIME=%s%s%s");
        }
        const ProbeRun run = RunProbe(ZZ_START_UP_PROBE, 0, environment, {}, pipe);
        EXPECT_FALSE(run.pipeOpened) << "root's process opened the user's pipe";
        ASSERT_EQ(run.code, 0) << "the probe started and ended";
        std::vector<std::string> language;
        for (const std::string& entry : PrintedWith(run, "env ")) {
            if (entry.rfind("TZ=", 0) == 0 || entry.rfind("LANG=", 0) == 0 || entry.rfind("LC_", 0) == 0)
                language.push_back(entry);
        }
        std::vector<std::string> expected = {"LC_NUMERIC=de_DE.UTF-8"};
        if (c.kept != nullptr)
            expected.push_back(c.kept);
        std::sort(language.begin(), language.end());
        EXPECT_EQ(language, expected) << run.output;
        if (c.kept != nullptr) {
            EXPECT_EQ(PrintedWith(run, "zone "), std::vector<std::string>{"IST"});
        }
    }
}

// Root starts from the few variables it keeps, not by clearing those named
// so far: a variable no list names (ZZ_NAMED_NOWHERE), the loader's
// library path and fontconfig's are all gone in the process, HOME is root's
// own, and the display, language, time zone and terminal are kept. The
// environment counts as the user's with the user's home, and with root's
// own folders when sudo or pkexec say a user's session started the program,
// or when it holds one variable root's own never does (the user's TMPDIR,
// where plain su started the program from a login that set USER=root, or
// none). Root's own environment, root's own variables alone, stays as it is.
TEST(RootRunEnvironment, RootStartsFromTheVariablesItKeeps) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "the test runs the program as root";
    Homes homes;
    const std::vector<std::string> common = {
        "ZZ_NAMED_NOWHERE=the user's", "LD_LIBRARY_PATH=" + homes.user, "FONTCONFIG_PATH=" + homes.user,
        "QT_QPA_PLATFORM=offscreen",  "LANG=de_DE.UTF-8",               "LC_NUMERIC=de_DE.UTF-8",
        "TZ=America/Chicago",         "TERM=xterm-256color"};
    struct Case {
        const char* what;
        bool usersFolders;
        const char* startedBy;
        bool reset;
        bool rootsOwnVariables; // root's folders and own variables, with `startedBy` the one more
    };
    const Case cases[] = {
        {"the user's home and runtime folder", true, nullptr, true, false},
        {"root's folders, started by sudo", false, "SUDO_USER=saver", true, false},
        {"root's folders, started by pkexec", false, "PKEXEC_UID=4245", true, false},
        // Plain su from a session whose login set USER=root, or none: a
        // variable of the user's that root's own environment never holds.
        {"root's folders and USER=root, with the user's TMPDIR", false, "TMPDIR=", true, true},
        {"root's folders and no USER, with the user's TMPDIR", false, "TMPDIR=", true, true},
        {"root's own environment", false, nullptr, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> environment = Joined(homes.Folders(c.usersFolders), common);
        if (c.startedBy != nullptr)
            environment.push_back(c.startedBy);
        if (c.rootsOwnVariables) { // no folder of the user's named
            environment = Joined(homes.Folders(false), {"QT_QPA_PLATFORM=offscreen", "LANG=de_DE.UTF-8",
                                                        "LC_NUMERIC=de_DE.UTF-8", "TZ=America/Chicago",
                                                        "TERM=xterm-256color"});
            if (std::string(c.what).find("USER=root") != std::string::npos)
                environment.push_back("USER=root");
            if (c.startedBy != nullptr)
                environment.push_back(c.startedBy + homes.user);
        }
        const ProbeRun run = RunProbe(ZZ_START_UP_PROBE, 0, environment);
        ASSERT_EQ(run.code, 0) << "the probe started and ended";
        const std::vector<std::string> variables = PrintedWith(run, "env ");
        const auto has = [&](const std::string& entry) {
            return std::find(variables.begin(), variables.end(), entry) != variables.end();
        };
        if (!c.reset) {
            EXPECT_TRUE(has("LANG=de_DE.UTF-8")) << run.output;
            EXPECT_TRUE(has("HOME=" + homes.root)) << run.output;
            continue;
        }
        for (const char* gone : {"ZZ_NAMED_NOWHERE", "LD_LIBRARY_PATH", "FONTCONFIG_PATH", "SUDO_USER",
                                 "PKEXEC_UID", "TMPDIR"}) {
            for (const std::string& entry : variables)
                EXPECT_NE(entry.substr(0, entry.find('=')), gone) << entry;
        }
        for (const std::string& kept : {std::string("HOME=") + RootsAccountHome(), std::string("USER=root"),
                                        std::string("QT_QPA_PLATFORM=offscreen"), std::string("LANG=de_DE.UTF-8"),
                                        std::string("LC_NUMERIC=de_DE.UTF-8"), std::string("TZ=America/Chicago"),
                                        std::string("TERM=xterm-256color")})
            EXPECT_TRUE(has(kept)) << kept << " in\n" << run.output;
        EXPECT_FALSE(has("XDG_RUNTIME_DIR=" + homes.userRun)) << run.output;
    }
}

// Qt takes a value for -title, -geometry and -icon only while the platform
// named so far is xcb: after "-platform offscreen", or with offscreen in
// the environment, they stand alone and what follows them is read as an
// option of its own, a plugin folder of the user's and a platform to load
// from it, a VNC server, a style sheet or a window icon (the user's pipe
// here). Root's process is given only what the program builds: the
// program's name, "-platform" with a name of its own list where the line
// asked for a platform, and the first argument that is no option nor the
// value of one, as the project ("--" given as "./--", which Qt reads as no
// option). On an X session and without one, in the user's environment
// (started again: the process is started with that line) and in root's own
// (the line changed in place).
TEST(RootRunEnvironment, RootsProcessIsGivenOnlyTheLineTheProgramBuilds) {
    const ProbeForRootAndUser probe;
    if (!probe.why.empty())
        GTEST_SKIP() << probe.why;
    const XServer server;
    if (server.display.empty())
        GTEST_SKIP() << server.why;
    const Homes& homes = *probe.homes;
    const std::string plugins = homes.user + "/plugins";
    const std::string pipe = homes.user + "/look";
    fs::create_directory(plugins);
    Own(plugins, kSaver);
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    Own(pipe, kSaver);
    using Line = std::vector<std::string>;
    struct Case {
        const char* what;
        bool display;
        bool usersEnvironment;
        Line arguments;
        Line built;
    };
    const Case cases[] = {
        {"a plugin folder and a platform after titles, on X", true, true,
         {"-platform", "offscreen", "-title", "-platformpluginpath", plugins, "-title", "-platform", "uidrecorder"},
         {"-platform", "offscreen", plugins}},
        {"a plugin folder and a platform after titles, no display", false, true,
         {"-platform", "offscreen", "-title", "-platformpluginpath", plugins, "-title", "-platform", "uidrecorder"},
         {"-platform", "offscreen", plugins}},
        {"a VNC server after a title, on X", true, true, {"-title", "-platform", "vnc:port=5977"}, {"vnc:port=5977"}},
        {"a VNC server after a title, no display", false, true, {"-title", "-platform", "vnc:port=5977"},
         {"vnc:port=5977"}},
        {"a style sheet in the = form after a title", false, true, {"-title", "-stylesheet=" + pipe, "well.peng"},
         {"well.peng"}},
        {"a window icon after a geometry", false, true, {"-geometry", "-qwindowicon", pipe, "well.peng"}, {pipe}},
        {"the = forms", true, true,
         {"-stylesheet=" + pipe, "-style=fusion", "--platform=vnc", "-qwindowicon=" + pipe, "well.peng"},
         {"well.peng"}},
        {"platforms repeated, the project first", false, true,
         {"well.peng", "-platform", "vnc:port=5977", "-platform", "offscreen", "other.peng"},
         {"-platform", "offscreen", "well.peng"}},
        {"the platform last, after options Qt would take", true, true,
         {"-reverse", "-qwindowtitle", "Well 7", "-style", "fusion", "well.peng", "-platform", "xcb"},
         {"-platform", "xcb", "well.peng"}},
        {"root's own environment, a plugin folder, a theme and a project \"--\"", true, false,
         {"--platformpluginpath", plugins, "--platformtheme", "gtk3", "-platform", "offscreen", "--", "-"},
         {"-platform", "offscreen", "./--"}},
        {"root's own environment, a title before a style sheet", false, false,
         {"-platform", "offscreen", "-title", "-stylesheet", pipe}, {"-platform", "offscreen", pipe}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> environment = homes.Folders(c.usersEnvironment);
        environment.push_back(c.display ? server.display : "QT_QPA_PLATFORM=offscreen");
        if (c.usersEnvironment)
            environment.push_back("SUDO_UID=4245");
        const ProbeRun run = RunProbe(probe.path, 0, environment, c.arguments, pipe);
        EXPECT_FALSE(run.pipeOpened) << "root's process opened the user's pipe";
        ASSERT_EQ(run.code, 0) << "the probe started and ended";
        EXPECT_EQ(PrintedWith(run, "qt "), c.built) << run.output;
        EXPECT_EQ(PrintedWith(run, "started "), c.usersEnvironment ? c.built : c.arguments) << run.output;
        EXPECT_EQ(PrintedWith(run, "udp "), Line()) << run.output;
    }
}

// The X library reads the file XAUTHORITY names when it connects to the
// display: a pipe there, which no one writes to, held root's start for good,
// and another user's file is not the user's to hand to root. Root, started
// from the user's session, takes the user's own regular file only, as a copy
// it holds (the process started again reads it through its descriptor, of
// the same size); a pipe of the user's or of another user, another user's
// file and the user's link to it are neither opened nor passed on, and the
// window still shows on the display.
TEST(RootRunEnvironment, RootOpensNoDisplayAuthorityButTheUsersOwnFile) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "the test runs the program as root";
    const XServer server;
    if (server.display.empty())
        GTEST_SKIP() << server.why;
    Homes homes;
    const std::string usersPipe = homes.user + "/authority-pipe";
    const std::string othersPipe = homes.scratch.File("others-pipe");
    const std::string othersFile = homes.scratch.File("others-authority");
    const std::string usersLink = homes.user + "/authority-link";
    const std::string usersFile = homes.user + "/.Xauthority";
    const std::string cookie = "the user's display cookie\n";
    ASSERT_EQ(::mkfifo(usersPipe.c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo(othersPipe.c_str(), 0600), 0);
    WriteWholeFile(othersFile, cookie);
    WriteWholeFile(usersFile, cookie);
    for (const std::string& path : {usersPipe, usersFile})
        Own(path, kSaver);
    for (const std::string& path : {othersPipe, othersFile})
        Own(path, kColleague);
    PlantLink(othersFile, usersLink, kSaver);
    struct Case {
        const char* what;
        std::string authority;
        std::string pipe;
        bool kept;
    };
    const Case cases[] = {
        {"a pipe of the user's", usersPipe, usersPipe, false},
        {"a pipe of another user's", othersPipe, othersPipe, false},
        {"another user's file", othersFile, "", false},
        {"the user's link to another user's file", usersLink, "", false},
        {"the user's own file", usersFile, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ProbeRun run = RunProbe(
            ZZ_START_UP_PROBE, 0,
            Joined(homes.Folders(true), {server.display, "SUDO_UID=4245", "XAUTHORITY=" + c.authority}), {}, c.pipe);
        EXPECT_FALSE(run.pipeOpened) << "root's process opened the pipe";
        ASSERT_EQ(run.code, 0) << "the probe started and ended";
        EXPECT_EQ(PrintedWith(run, "platform "), std::vector<std::string>{"xcb"});
        std::vector<std::string> authority;
        for (const std::string& entry : PrintedWith(run, "env "))
            if (entry.rfind("XAUTHORITY=", 0) == 0)
                authority.push_back(entry.substr(0, entry.find_last_of('/') + 1));
        const std::vector<std::string> held = {"XAUTHORITY=/proc/self/fd/"};
        EXPECT_EQ(authority, c.kept ? held : std::vector<std::string>()) << run.output;
        EXPECT_EQ(PrintedWith(run, "authority "),
                  c.kept ? std::vector<std::string>{std::to_string(cookie.size())} : std::vector<std::string>());
    }
}

// Plain su (without "-") starts root's program with the user's whole
// environment and sets no SUDO_* or PKEXEC_UID: only HOME is root's, while
// USER and LOGNAME still name the user. Through what else the environment
// names, the libraries would have root's process open the user's pipe (Qt's
// logging rules, the offscreen platform's screen file), read her cursor
// themes and X locale files and connect to her message bus. The program
// judges the environment by its own list whatever started it: it starts
// again in root's own, which names none of them, never opens the pipe, and
// keeps the platform by its name alone.
TEST(RootRunEnvironment, RootStartedByPlainSuTakesNothingOfTheUsersEnvironment) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "the test runs the program as root";
    Homes homes;
    const std::string pipe = homes.user + "/conf-pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    Own(pipe, kSaver);
    const std::vector<std::string> environment = {
        "HOME=" + homes.root,
        "USER=saver",
        "LOGNAME=saver",
        "QT_QPA_PLATFORM=offscreen:configfile=" + pipe,
        "QT_LOGGING_CONF=" + pipe,
        "XCURSOR_PATH=" + homes.user,
        "XLOCALEDIR=" + homes.user,
        "DBUS_SESSION_BUS_ADDRESS=unix:path=" + homes.userRun + "/bus",
        "LANG=de_DE.UTF-8"};
    const ProbeRun run = RunProbe(ZZ_START_UP_PROBE, 0, environment, {}, pipe);
    EXPECT_FALSE(run.pipeOpened) << "root's process opened the user's pipe";
    ASSERT_EQ(run.code, 0) << "the probe started and ended";
    EXPECT_EQ(PrintedWith(run, "platform "), std::vector<std::string>{"offscreen"});
    const std::vector<std::string> variables = PrintedWith(run, "env ");
    for (const char* gone : {"QT_LOGGING_CONF", "XCURSOR_PATH", "XLOCALEDIR", "DBUS_SESSION_BUS_ADDRESS"}) {
        for (const std::string& entry : variables)
            EXPECT_NE(entry.substr(0, entry.find('=')), gone) << entry;
    }
    EXPECT_EQ(std::count(variables.begin(), variables.end(), "QT_QPA_PLATFORM=offscreen"), 1) << run.output;
    EXPECT_EQ(std::count(variables.begin(), variables.end(), "USER=root"), 1) << run.output;
    EXPECT_EQ(std::count(variables.begin(), variables.end(), "LOGNAME=root"), 1) << run.output;
}
