#include "survey_analysis/SagFiles.h"

#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

namespace {

SagResults SmallRun() {
    SagResults r;
    r.table = {{"", "Inclination", "Sag Correction", "Bit SF (klbs)"}, {"1", "30.0000", "0.1234", "1.50"}};
    for (int v = 0; v <= 100; ++v)
        r.graphLines.push_back(v == 0 ? "0.0000\t0.0000\t0.1000\t50\t" : "0.6000\t-0.0100\t0.0900\t");
    return r;
}

} // namespace

TEST(SagFiles, WritesBothFilesAsWindowsText) {
    TestUserInterface ui;
    ScratchFolder folder;
    ASSERT_TRUE(WriteSagFiles(SmallRun(), folder.File("sag.txt"), folder.File("saggraph.txt")));
    EXPECT_EQ(ReadWholeFile(folder.File("sag.txt")),
              "\tInclination\tSag Correction\tBit SF (klbs)\t\r\n1\t30.0000\t0.1234\t1.50\t\r\n");
    const std::string graph = ReadWholeFile(folder.File("saggraph.txt"));
    EXPECT_EQ(graph.substr(0, 31), "0.0000\t0.0000\t0.1000\t50\t\r\n0.600");
    size_t lines = 0;
    for (char c : graph)
        lines += c == '\n';
    EXPECT_EQ(lines, 101u);
}

TEST(SagFiles, AnUnwritableFileIsReportedAndTheOldOneKept) {
    TestUserInterface ui;
    ScratchFolder folder;
    WriteWholeFile(folder.File("saggraph.txt"), "old");
    ui.ExpectMessage("Error: Could not open results file", IDOK, "Zaveza Dozudavidiz");
    EXPECT_FALSE(WriteSagFiles(SmallRun(), folder.File("missing/sag.txt"), folder.File("saggraph.txt")));
    EXPECT_EQ(ReadWholeFile(folder.File("saggraph.txt")), "old");
}
