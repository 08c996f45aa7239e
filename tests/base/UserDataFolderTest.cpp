#include "base/UserDataFolder.h"

#include "base/TempFolder.h"
#include "tests/support/EnvironmentOverride.h"
#include "tests/support/Fixtures.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

TEST(UserDataFolder, MadeUnderTheDataHomeOrElseUnderTheHomeFolder) {
    ScratchFolder scratch;
    const std::string root = scratch.Path().string();
    struct Case {
        std::string dataHome; // empty: unset
        std::string home;
        std::string folder;
    } cases[] = {
        {root + "/data-home", "", root + "/data-home/Zaveza Dozudavidiz/"},
        {"", root + "/home", root + "/home/.local/share/Zaveza Dozudavidiz/"},
        {"relative/ignored", root + "/home", root + "/home/.local/share/Zaveza Dozudavidiz/"},
    };
    for (const Case& c : cases) {
        EnvironmentOverride environment;
        environment.Set("XDG_DATA_HOME", c.dataHome.empty() ? nullptr : c.dataHome.c_str());
        environment.Set("HOME", c.home.empty() ? nullptr : c.home.c_str());
        EXPECT_EQ(PrepareUserDataFolder(), c.folder);
        EXPECT_TRUE(std::filesystem::is_directory(c.folder)) << c.folder;
    }
}

TEST(UserDataFolder, EmptyWhenItCannotBeMade) {
    ScratchFolder scratch;
    WriteWholeFile(scratch.File("file"), "not a folder");
    EnvironmentOverride environment;
    environment.Set("XDG_DATA_HOME", scratch.File("file").c_str());
    EXPECT_EQ(PrepareUserDataFolder(), "");
    environment.Set("XDG_DATA_HOME", nullptr);
    environment.Set("HOME", nullptr);
    EXPECT_EQ(PrepareUserDataFolder(), "");
}

// The folder is the user's alone: made 0700 with the parents it needed, and
// an existing one of the user's own is made private. A link in its place is
// followed only when it is the user's own.
TEST(UserDataFolder, PrivateToTheUserAndNeverThroughAnotherUsersLink) {
    ScratchFolder scratch;
    const std::string root = scratch.Path().string();
    const auto mode = [](const std::string& path) {
        struct stat info {};
        lstat(path.c_str(), &info);
        return info.st_mode & 07777;
    };
    EnvironmentOverride environment;
    environment.Set("XDG_DATA_HOME", nullptr);
    environment.Set("HOME", (root + "/home").c_str());
    const std::string folder = root + "/home/.local/share/Zaveza Dozudavidiz/";
    ASSERT_EQ(PrepareUserDataFolder(), folder);
    EXPECT_EQ(mode(folder), 0700u);
    EXPECT_EQ(mode(root + "/home/.local/share"), 0700u);
    chmod(folder.c_str(), 0755);
    ASSERT_EQ(PrepareUserDataFolder(), folder);
    EXPECT_EQ(mode(folder), 0700u);

    // Where the link is another user's, the folder is made in the home the
    // account database gives instead (root's: a fresh one, so that nothing
    // of the machine's changes).
    const passwd* account = getpwuid(geteuid());
    ASSERT_NE(account, nullptr);
    const std::string accountFolder = std::string(account->pw_dir) + "/.local/share/Zaveza Dozudavidiz/";
    struct Case {
        const char* what;
        uid_t linkOwner;
        bool followed;
    } cases[] = {{"the user's own link", geteuid(), true}, {"another user's link", 4242, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.linkOwner != geteuid() && geteuid() != 0)
            continue; // only root can give a link to another user here
        ScratchFolder data;
        std::filesystem::create_directory(data.File("elsewhere"));
        std::filesystem::create_directory_symlink(data.File("elsewhere"), data.File("Zaveza Dozudavidiz"));
        ASSERT_EQ(lchown(data.File("Zaveza Dozudavidiz").c_str(), c.linkOwner, c.linkOwner), 0);
        environment.Set("XDG_DATA_HOME", data.Path().c_str());
        if (c.followed) {
            EXPECT_EQ(PrepareUserDataFolder(), data.File("Zaveza Dozudavidiz") + "/");
            continue;
        }
        bool ran = false;
        const std::string folder = RunWithFreshRootFolders(
            false, [] { return PrepareUserDataFolder(); }, ran);
        if (!ran)
            GTEST_SKIP() << folder;
        EXPECT_EQ(folder, accountFolder);
        EXPECT_TRUE(std::filesystem::is_empty(data.File("elsewhere"))) << "nothing made where the link leads";
    }
}

// Run as root with a user's environment (sudo -E), the program takes none of
// that user's folders, which the user could swap for links: its temporary,
// data and settings folders and its home are root's own, from the account
// database. The child works in a mount namespace of its own, over a fresh
// /tmp and a fresh home of root's, so that nothing of the machine's changes.
TEST(UserDataFolder, RootWithAUsersEnvironmentKeepsToItsOwnFolders) {
    if (geteuid() != 0)
        GTEST_SKIP() << "the test runs the program as root";
    const passwd* account = getpwuid(0);
    ASSERT_NE(account, nullptr);
    const std::string rootHome = account->pw_dir;
    bool ran = false;
    const std::string report = RunWithFreshRootFolders(
        true,
        [] {
            // The user's home, runtime and data folders, and a temporary
            // folder of theirs, all the user's (4246).
            for (const char* folder : {"/tmp/user", "/tmp/user/run", "/tmp/user/data", "/tmp/user/tmp"}) {
                if (mkdir(folder, 0700) != 0 || chown(folder, 4246, 4246) != 0)
                    return std::string("cannot make ") + folder;
            }
            setenv("HOME", "/tmp/user", 1);
            setenv("XDG_RUNTIME_DIR", "/tmp/user/run", 1);
            setenv("XDG_DATA_HOME", "/tmp/user/data", 1);
            setenv("TMPDIR", "/tmp/user/tmp", 1);
            std::string temp, problem;
            const bool prepared = PreparePrivateTempFolder(temp, problem);
            struct stat info {};
            const bool rootsTemp = prepared && lstat(temp.c_str(), &info) == 0 && info.st_uid == 0;
            return std::string(rootsTemp ? "root's " : "not root's ") + temp + "|" + PrepareUserDataFolder() + "|" +
                   UserHomeFolder() + "|" +
                   std::to_string(std::distance(std::filesystem::recursive_directory_iterator("/tmp/user"),
                                                std::filesystem::recursive_directory_iterator()));
        },
        ran);
    if (!ran)
        GTEST_SKIP() << report;
    // The temporary folder under /tmp with root's id in its name, the data
    // folder in root's home, and nothing made among the user's folders (3
    // entries: run, data, tmp).
    EXPECT_EQ(report,
              "root's /tmp/zevuzaEngineering-0/|" + rootHome + "/.local/share/Zaveza Dozudavidiz/|" + rootHome + "|3");
}
