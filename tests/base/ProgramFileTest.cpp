/*
 * Checks how a program finds its own path and version and picks a project file from its command
 * line. The first two tests call the functions directly. The last runs its own body twice: the
 * parent copies this executable and starts the copy with an environment variable set, and the
 * child, seeing that variable, replaces its own file and writes what it read before and after to a
 * report the parent compares.
 */
#include "base/ProgramFile.h"

#include "tests/support/Fixtures.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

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

// A copy started before another copy replaced the program file keeps the
// path and version it started with: a copy of this test program, run as a
// child, reads them, has its own file replaced as an update replaces it (a
// new file renamed over it), and reads them again.
TEST(ProgramFile, ACopyRunningWhenTheProgramIsReplacedKeepsItsVersion) {
    // Only the child has this variable; without the early return it would copy and start itself
    // again without end.
    if (const char* report = std::getenv("ZZ_RUNNING_PROGRAM_REPORT")) {
        const RunningProgram before = ThisRunningProgram();
        const std::string replacement = before.path + ".new";
        WriteWholeFile(replacement, "#!/bin/sh\necho new\n");
        // Renaming swaps the directory entry, while the running process keeps its old file open as
        // its image.
        ASSERT_EQ(std::rename(replacement.c_str(), before.path.c_str()), 0);
        std::string path, version;
        GetExePath(path, 1);
        WriteWholeFile(report, before.path + "\n" + before.version + "\n" + path + "\n" +
                                   ThisRunningProgram().path + "\n" + ThisRunningProgram().version + "\n");
        return;
    }
    ScratchFolder folder;
    std::string self;
    GetExePath(self, 1);
    const std::string copy = folder.File("zz_running_copy");
    std::filesystem::copy_file(self, copy);
    std::filesystem::permissions(copy, std::filesystem::perms(0755));
    const std::string report = folder.File("report.txt");
    const std::string command = "ZZ_RUNNING_PROGRAM_REPORT='" + report + "' '" + copy +
                                "' --gtest_filter=ProgramFile.ACopyRunningWhenTheProgramIsReplacedKeepsItsVersion "
                                ">/dev/null 2>&1";
    // The child's output is discarded, so a failed assertion there shows only as a nonzero exit
    // status.
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::string version;
    // The expected version comes from the parent's file, because the copy is a shell script by
    // now.
    GetExeVersionText(version, self);
    EXPECT_EQ(ReadWholeFile(report), copy + "\n" + version + "\n" + copy + "\n" + copy + "\n" + version + "\n");
    EXPECT_EQ(ReadWholeFile(copy), "#!/bin/sh\necho new\n") << "the child's program file was replaced";
}
