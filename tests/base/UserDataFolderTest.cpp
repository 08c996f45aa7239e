#include "base/UserDataFolder.h"

#include "base/TempFolder.h"
#include "tests/support/EnvironmentOverride.h"
#include "tests/support/Fixtures.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <pwd.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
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
        EXPECT_EQ(PrepareUserDataFolder(), c.followed ? data.File("Zaveza Dozudavidiz") + "/" : "");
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
    int channel[2];
    ASSERT_EQ(pipe(channel), 0);
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", "/tmp", "tmpfs", 0, "mode=1777") != 0 ||
            mount("tmpfs", rootHome.c_str(), "tmpfs", 0, "mode=0700") != 0)
            _exit(77);
        // The user's home, runtime and data folders, and a temporary folder
        // of theirs, all the user's (4246).
        for (const char* folder : {"/tmp/user", "/tmp/user/run", "/tmp/user/data", "/tmp/user/tmp"}) {
            if (mkdir(folder, 0700) != 0 || chown(folder, 4246, 4246) != 0)
                _exit(78);
        }
        setenv("HOME", "/tmp/user", 1);
        setenv("XDG_RUNTIME_DIR", "/tmp/user/run", 1);
        setenv("XDG_DATA_HOME", "/tmp/user/data", 1);
        setenv("TMPDIR", "/tmp/user/tmp", 1);
        std::string temp, problem;
        const bool prepared = PreparePrivateTempFolder(temp, problem);
        struct stat info {};
        const bool rootsTemp = prepared && lstat(temp.c_str(), &info) == 0 && info.st_uid == 0;
        const std::string report = std::string(rootsTemp ? "root's " : "not root's ") + temp + "|" +
                                   PrepareUserDataFolder() + "|" + UserHomeFolder() + "|" +
                                   std::to_string(std::distance(std::filesystem::recursive_directory_iterator("/tmp/user"),
                                                                std::filesystem::recursive_directory_iterator()));
        (void)!write(channel[1], report.data(), report.size());
        _exit(0);
    }
    close(channel[1]);
    std::string report;
    char buffer[512];
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, static_cast<size_t>(n));
    close(channel[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77)
        GTEST_SKIP() << "no mount namespace of its own here";
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << report;
    // The temporary folder under /tmp with root's id in its name, the data
    // folder in root's home, and nothing made among the user's folders (3
    // entries: run, data, tmp).
    EXPECT_EQ(report, "root's /tmp/zevuzaEngineering-0/|" + rootHome + "/.local/share/Zaveza Dozudavidiz/|" +
                          rootHome + "|3");
}
