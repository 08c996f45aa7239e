// Run as root with a user's environment (sudo -E), the workbench must not
// load plugins from the user's folders: Qt loads the platform, its theme,
// the style and input methods from QT_PLUGIN_PATH and the variables that
// name them while the application object is made, before any line of the
// program's own, and a plugin the user wrote would run with root's rights.

#include "tests/support/Fixtures.h"
#include "tests/support/OtherUsers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

// A style plugin that writes "uid <real> euid <effective>" to a record file
// when loaded lies in a plugin folder of the user's and in one of root's.
// The start-up probe starts as the workbench does, with the style the
// environment asks for. The user's own run loads the user's plugin (so the
// plugin is found and works); root with the user's home and runtime folder,
// or with root's own home but the user's plugin folder, loads nothing of the
// user's; root's own plugin folder, in root's own environment, is root's
// choice and is loaded.
TEST(RootRunPlugins, AUsersPluginNeverRunsInRootsProcess) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "the test runs the program as root and as a user";
    ScratchFolder scratch;
    ASSERT_EQ(::chmod(scratch.Path().c_str(), 0755), 0);
    const std::string userHome = scratch.File("home");
    const std::string userRun = scratch.File("home/run");
    const std::string userPlugins = scratch.File("home/plugins");
    const std::string rootHome = scratch.File("root");
    const std::string rootRun = scratch.File("root/run");
    const std::string rootPlugins = scratch.File("rootplugins");
    const std::string record = scratch.File("record");
    for (const std::string& folder : {userHome, userRun, userPlugins, userPlugins + "/styles", rootHome, rootRun,
                                      rootPlugins, rootPlugins + "/styles"})
        fs::create_directory(folder);
    ASSERT_EQ(::chmod(rootHome.c_str(), 0700), 0);
    ASSERT_EQ(::chmod(rootRun.c_str(), 0700), 0);
    ASSERT_EQ(::chmod(userRun.c_str(), 0700), 0);
    for (const std::string& plugins : {userPlugins, rootPlugins})
        fs::copy_file(ZZ_UID_RECORDING_STYLE, plugins + "/styles/libuidrecorder.so");
    for (const std::string& path : {userHome, userRun, userPlugins, userPlugins + "/styles",
                                    userPlugins + "/styles/libuidrecorder.so"})
        Own(path, kSaver);
    struct Case {
        const char* what;
        uid_t runAs;
        bool usersFolders; // HOME and XDG_RUNTIME_DIR the user's, else root's
        bool usersPlugins; // QT_PLUGIN_PATH the user's folder, else root's
        const char* expected;
    };
    const Case cases[] = {
        {"the user's own run", kSaver, true, true, "uid 4245 euid 4245\n"},
        {"root with the user's environment", 0, true, true, ""},
        {"root with its own home and the user's plugin folder", 0, false, true, ""},
        {"root's own plugin folder in root's environment", 0, false, false, "uid 0 euid 0\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteWholeFile(record, "");
        ASSERT_EQ(::chmod(record.c_str(), 0666), 0);
        const int code = InChildProcess([&] {
            if (c.runAs != 0 && (::setgid(c.runAs) != 0 || ::setuid(c.runAs) != 0))
                return kCannotArrange;
            ::setenv("HOME", c.usersFolders ? userHome.c_str() : rootHome.c_str(), 1);
            ::setenv("XDG_RUNTIME_DIR", c.usersFolders ? userRun.c_str() : rootRun.c_str(), 1);
            ::unsetenv("XDG_DATA_HOME");
            ::unsetenv("XDG_CONFIG_HOME");
            ::setenv("QT_PLUGIN_PATH", c.usersPlugins ? userPlugins.c_str() : rootPlugins.c_str(), 1);
            ::setenv("QT_STYLE_OVERRIDE", "uidrecorder", 1);
            ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
            ::setenv("ZZ_PLUGIN_RECORD", record.c_str(), 1);
            char* const arguments[] = {const_cast<char*>(ZZ_START_UP_PROBE), nullptr};
            ::execv(ZZ_START_UP_PROBE, arguments);
            return 127;
        });
        if (code == kCannotArrange)
            GTEST_SKIP() << "the test cannot act as another user here";
        EXPECT_EQ(code, 0) << "the probe started and ended";
        EXPECT_EQ(ReadWholeFile(record), c.expected);
    }
}
