#include "platform/ui/ProgramStart.h"

#include "tests/support/Fixtures.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

TEST(ProgramStart, StartsAProgramFileOnItsOwn) {
    ScratchFolder folder;
    const std::string program = folder.File("new program");
    const std::string mark = folder.File("started");
    WriteWholeFile(program, "#!/bin/sh\necho started > '" + mark + "'\n");
    std::filesystem::permissions(program, std::filesystem::perms(0755));
    ASSERT_TRUE(StartProgram(program));
    for (int i = 0; i < 200 && ReadWholeFile(mark).empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(ReadWholeFile(mark), "started\n");
    EXPECT_FALSE(StartProgram(folder.File("missing")));
}

TEST(ProgramStart, InstalledStarterReplacesTheStart) {
    std::vector<std::string> started;
    SetProgramStarter([&](const std::string& path) {
        started.push_back(path);
        return false;
    });
    EXPECT_FALSE(StartProgram("/no/such/program"));
    EXPECT_TRUE(static_cast<bool>(SetProgramStarter({}))); // gives the recorder back
    EXPECT_EQ(started, std::vector<std::string>{"/no/such/program"});
}
