#include "base/UserDataFolder.h"

#include "tests/support/EnvironmentOverride.h"
#include "tests/support/Fixtures.h"

#include <gtest/gtest.h>

#include <filesystem>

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
