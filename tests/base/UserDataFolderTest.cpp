#include "base/UserDataFolder.h"

#include "base/TempFolder.h"
#include "tests/support/EnvironmentOverride.h"
#include "tests/support/Fixtures.h"

#include <gtest/gtest.h>
#include <sys/acl.h>

#include <cstdio>
#include <filesystem>
#include <iterator>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Root's home as the account database gives it; empty when it gives none.
std::string RootsAccountHome() {
    const passwd* account = getpwuid(0);
    return account != nullptr && account->pw_dir != nullptr ? account->pw_dir : "";
}

// Gives `path` the access-control list `text`; false where the file system
// takes none.
bool SetAccessList(const std::string& path, const char* text) {
    acl_t acl = acl_from_text(text);
    const bool set = acl != nullptr && acl_set_file(path.c_str(), ACL_TYPE_ACCESS, acl) == 0;
    if (acl != nullptr)
        acl_free(acl);
    return set;
}

} // namespace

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
    const std::string rootHome = RootsAccountHome();
    ASSERT_FALSE(rootHome.empty());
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

// Run as root with a user's environment naming folders that are root's but
// that the user may write (a group write bit of the user's group, an
// access-control entry for the user, 0777 without the sticky bit; the
// folder itself or the folder above it): the user could swap what root
// keeps there for a link, so none is taken. Root's temporary folder is under /tmp
// with root's id in its name, its data folder in root's home, and nothing
// is written where the user points.
TEST(UserDataFolder, RootTakesNoFolderOfItsOwnThatAUserMayWrite) {
    if (geteuid() != 0)
        GTEST_SKIP() << "the test runs the program as root";
    const std::string rootHome = RootsAccountHome();
    ASSERT_FALSE(rootHome.empty());
    struct Case {
        const char* what;
        bool above; // the folder above the four named folders, else each of them
        mode_t mode;
        gid_t group;
        const char* acl; // nullptr: the mode bits alone
    };
    const Case cases[] = {
        {"group write for the user's group", false, 0770, 4246, nullptr},
        {"an access-control entry for the user", false, 0700, 0, "u::rwx,u:4246:rwx,g::---,m::rwx,o::---"},
        {"open to all without the sticky bit", false, 0777, 0, nullptr},
        {"the folder above open to all without the sticky bit", true, 0777, 0, nullptr},
        {"the folder above written by the user's group", true, 0770, 4246, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool ran = false;
        const std::string report = RunWithFreshRootFolders(
            true,
            [&c] {
                // Root's folders named by the environment, under /tmp/r.
                const char* named[] = {"/tmp/r/run", "/tmp/r/data", "/tmp/r/tmp", "/tmp/r/home"};
                if (mkdir("/tmp/r", 0700) != 0)
                    return std::string("cannot make /tmp/r");
                for (const char* folder : named)
                    if (mkdir(folder, 0700) != 0)
                        return std::string("cannot make ") + folder;
                std::vector<std::string> weak;
                if (c.above)
                    weak.push_back("/tmp/r");
                else
                    weak.assign(std::begin(named), std::end(named));
                for (const std::string& folder : weak) {
                    if (chown(folder.c_str(), 0, c.group) != 0 || chmod(folder.c_str(), c.mode) != 0)
                        return "cannot set up " + folder;
                    if (c.acl != nullptr && !SetAccessList(folder, c.acl))
                        return std::string("no access-control lists here");
                }
                setenv("HOME", "/tmp/r/home", 1);
                setenv("XDG_RUNTIME_DIR", "/tmp/r/run", 1);
                setenv("XDG_DATA_HOME", "/tmp/r/data", 1);
                setenv("TMPDIR", "/tmp/r/tmp", 1);
                std::string temp, problem;
                const bool prepared = PreparePrivateTempFolder(temp, problem);
                return std::string(prepared ? temp : problem) + "|" + PrepareUserDataFolder() + "|" +
                       UserHomeFolder() + "|" +
                       std::to_string(std::distance(std::filesystem::recursive_directory_iterator("/tmp/r"),
                                                    std::filesystem::recursive_directory_iterator()));
            },
            ran);
        if (!ran || report.rfind("no access-control", 0) == 0)
            GTEST_SKIP() << report;
        // Nothing made in /tmp/r: its four folders only.
        EXPECT_EQ(report, "/tmp/zevuzaEngineering-0/|" + rootHome + "/.local/share/Zaveza Dozudavidiz/|" + rootHome +
                              "|4");
    }
}

// Run as root with a user's environment, XDG_RUNTIME_DIR names root's link
// /tmp/r/run to a folder of root's, private, that stands in a folder above
// it: inside the user's home, or root's own. Every folder on the name is
// root's; only above the link's target does the user's home come in, where
// she can swap root's folder for one of hers once root took it. So a folder
// reached through a link counts only when every folder above the link's
// target is root's too; then root's temporary folder is made there, and
// otherwise under /tmp with root's id in its name, and nothing is made in
// the user's home.
TEST(UserDataFolder, RootJudgesTheFoldersAboveALinksTarget) {
    if (geteuid() != 0)
        GTEST_SKIP() << "the test runs the program as root";
    struct Case {
        const char* what;
        const char* target; // of /tmp/r/run
        const char* expected; // root's temporary folder
    };
    const Case cases[] = {
        {"a folder of root's inside the user's home", "/tmp/user/roots", "/tmp/zevuzaEngineering-0/"},
        {"climbing into the user's home", "../user/roots", "/tmp/zevuzaEngineering-0/"},
        {"root's link inside the user's home", "/tmp/user/link", "/tmp/zevuzaEngineering-0/"},
        {"a folder of root's under root's own", "/tmp/r/mine", "/tmp/r/run/zevuzaEngineering/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool ran = false;
        const std::string report = RunWithFreshRootFolders(
            true,
            [&c] {
                for (const char* folder : {"/tmp/user", "/tmp/user/roots", "/tmp/r", "/tmp/r/mine"})
                    if (mkdir(folder, 0700) != 0)
                        return std::string("cannot make ") + folder;
                if (chown("/tmp/user", 4246, 4246) != 0 || chmod("/tmp/user", 0755) != 0 ||
                    symlink("/tmp/user/roots", "/tmp/user/link") != 0 || chmod("/tmp/r", 0755) != 0 ||
                    symlink(c.target, "/tmp/r/run") != 0)
                    return std::string("cannot set up the folders");
                setenv("HOME", "/tmp/user", 1);
                setenv("XDG_RUNTIME_DIR", "/tmp/r/run", 1);
                unsetenv("TMPDIR");
                std::string temp, problem;
                const bool prepared = PreparePrivateTempFolder(temp, problem);
                return std::string(prepared ? temp : problem) + "|" + OwnEnvironmentFolder("XDG_RUNTIME_DIR") + "|" +
                       std::to_string(std::distance(std::filesystem::recursive_directory_iterator("/tmp/user"),
                                                    std::filesystem::recursive_directory_iterator()));
            },
            ran);
        if (!ran)
            GTEST_SKIP() << report;
        const bool taken = std::string(c.expected).rfind("/tmp/r/", 0) == 0;
        // The user's home holds roots/ and link, and nothing root made.
        EXPECT_EQ(report, std::string(c.expected) + "|" + (taken ? "/tmp/r/run" : "") + "|2");
    }
}

// Root's folder named by the environment has an access-control entry that
// gives user 4246 write. The entry's rights are cut by the list's mask
// (acl(5)): with the mask r-x she may not write, and the folder is root's
// alone (taken); with the mask rwx she may, and it is not (root's data
// folder goes to root's home from the account database). The mode's group
// bits show the mask: 0755 and 0775.
TEST(UserDataFolder, AnAccessEntryCountsForRootOnlyWhereTheMaskLetsItWrite) {
    if (geteuid() != 0)
        GTEST_SKIP() << "the test runs the program as root";
    const std::string rootHome = RootsAccountHome();
    ASSERT_FALSE(rootHome.empty());
    struct Case {
        const char* what;
        const char* acl;
        mode_t mode; // as the list leaves it
        std::string expected;
    };
    const Case cases[] = {
        {"write masked", "u::rwx,u:4246:rwx,g::r-x,m::r-x,o::r-x", 0755, "/tmp/r/data/Zaveza Dozudavidiz/"},
        {"write effective", "u::rwx,u:4246:rwx,g::r-x,m::rwx,o::r-x", 0775,
         rootHome + "/.local/share/Zaveza Dozudavidiz/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool ran = false;
        const std::string report = RunWithFreshRootFolders(
            true,
            [&c] {
                if (mkdir("/tmp/r", 0755) != 0 || mkdir("/tmp/r/data", 0755) != 0)
                    return std::string("cannot make /tmp/r/data");
                if (!SetAccessList("/tmp/r/data", c.acl))
                    return std::string("no access-control lists here");
                struct stat info {};
                if (stat("/tmp/r/data", &info) != 0 || (info.st_mode & 07777) != c.mode)
                    return std::string("the mode does not show the mask");
                setenv("XDG_DATA_HOME", "/tmp/r/data", 1);
                return PrepareUserDataFolder();
            },
            ran);
        if (!ran || report.rfind("no access-control", 0) == 0)
            GTEST_SKIP() << report;
        EXPECT_EQ(report, c.expected);
    }
}
