#include "base/ProgramFile.h"

#include <gtest/gtest.h>

TEST(ProgramFile, VersionTextHasFourNumbersOrSaysWhyNot) {
    std::string exe, version;
    GetExePath(exe, 1);
    ASSERT_FALSE(exe.empty());
    GetExeVersionText(version, exe);
    int parts[4];
    char tail;
    EXPECT_EQ(std::sscanf(version.c_str(), "%d.%d.%d.%d%c", &parts[0], &parts[1], &parts[2], &parts[3], &tail), 4)
        << version;
    GetExeVersionText(version, "/no/such/program");
    EXPECT_EQ(version, "Error retrieving version(Module Not Found)");
    std::string folder;
    GetExePath(folder, 0);
    EXPECT_EQ(folder.back(), '/');
}

TEST(ProgramFile, OnlyTheFirstArgumentAfterTheProgramNameIsTheProject) {
    EXPECT_EQ(CommandLineProjectFile({"prog"}), "");
    EXPECT_EQ(CommandLineProjectFile({}), "");
    EXPECT_EQ(CommandLineProjectFile({"prog", "/wells/A-1.peng"}), "/wells/A-1.peng");
    EXPECT_EQ(CommandLineProjectFile({"prog", "first.peng", "second.peng", "-x"}), "first.peng");
}
