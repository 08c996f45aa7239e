#include "base/UserDataFolder.h"

#include "tests/support/EnvironmentOverride.h"
#include "tests/support/Fixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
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
