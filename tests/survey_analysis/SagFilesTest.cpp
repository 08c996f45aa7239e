/*
 * Checks the writer and the reader of the two sag result files, a table of stations and the points
 * of a graph. Both work on tab-separated text in which each cell, the last one too, ends with a
 * tab. The first graph line carries a fourth field, the sensor point, which the reader returns
 * separately.
 */
#include "survey_analysis/SagFiles.h"

#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The smallest complete run: a heading, one station and 101 graph lines, of which just the first
// has the sensor field.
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
    // The first line takes 26 characters with its CR and LF, so 31 reach five characters into the
    // second and show that nothing stands between them.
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
    // The table's folder is missing, so the first file fails and the graph file must not be
    // touched.
    EXPECT_FALSE(WriteSagFiles(SmallRun(), folder.File("missing/sag.txt"), folder.File("saggraph.txt")));
    EXPECT_EQ(ReadWholeFile(folder.File("saggraph.txt")), "old");
}

TEST(SagFiles, ReaderCountsColumnsOnTheFirstLineAfterTheHeadingAndKeepsEveryStation) {
    TestUserInterface ui;
    ScratchFolder folder;
    // The heading has eight fields, counting its empty first one, and the station lines have
    // seven. The expected 7 therefore shows that the count comes from a station line.
    std::string results = "\tMD\tInc (Org)\tInc (Corr)\tSag Corr\tBit SF (klbs)\tBUR (deg/100)\tWR (deg/100)\t\r\n\r\n";
    for (int s = 1; s <= 1500; ++s)
        results += std::to_string(s) + "\t" + std::to_string(1000 + s) + "\t30\t30.120\t0.1200\t1.50\t0.5000\t\r\n";
    results += "   \r\n";
    WriteWholeFile(folder.File("sag.txt"), results);
    std::string graph = "0.0000\t0.0000\t0.1000\t37\t\r\n";
    for (int k = 1; k <= 100; ++k)
        graph += std::to_string(k) + ".0000\t-0.0100\t0.0900\t\r\n";
    WriteWholeFile(folder.File("graph.txt"), graph);

    SagResultTables tables;
    ASSERT_TRUE(ReadSagFiles(folder.File("sag.txt"), folder.File("graph.txt"), tables));
    EXPECT_EQ(tables.columnCount, 7); // the blank line after the heading is skipped
    // The heading and 1500 stations; the closing line of blanks adds no row. With the heading at
    // index 0, station 1500 is at index 1500 and its depth is 1000 + 1500 = 2500.
    ASSERT_EQ(tables.results.size(), 1501u);
    EXPECT_EQ(tables.results[1500][1], "2500");
    EXPECT_EQ(tables.results[1500].size(), 50u);
    EXPECT_EQ(tables.sensorPoint, 37);
    ASSERT_EQ(tables.graph.size(), 101u);
    EXPECT_EQ(tables.graph[1][0], "1.0000"); // the sensor field is in no other row
    EXPECT_EQ(tables.graph[100][2], "0.0900");
}

TEST(SagFiles, ReaderWithoutTheFilesSaysSoAndKeepsWhatItHad) {
    ScratchFolder folder;
    WriteWholeFile(folder.File("sag.txt"), "\tInclination\t\r\n1\t30\t\r\n");
    const char* missing[][2] = {{"none.txt", "sag.txt"}, {"sag.txt", "none.txt"}};
    for (const auto& paths : missing) {
        TestUserInterface ui;
        ui.ExpectMessage("No results: press Calculate first", IDOK, "Zaveza Dozudavidiz");
        SagResultTables tables;
        // A marker value: a failed read must leave the caller's tables as they were, whichever of
        // the two files is absent.
        tables.sensorPoint = 5;
        EXPECT_FALSE(ReadSagFiles(folder.File(paths[0]), folder.File(paths[1]), tables));
        EXPECT_EQ(tables.sensorPoint, 5);
        EXPECT_TRUE(tables.results.empty());
    }
    // A file that is there but cannot be read (a folder in its place) is
    // another matter.
    std::filesystem::create_directory(folder.File("graph.txt"));
    TestUserInterface ui;
    ui.ExpectMessage("Error: No data generated or results file open in another program", IDOK,
                     "Zaveza Dozudavidiz");
    SagResultTables tables;
    EXPECT_FALSE(ReadSagFiles(folder.File("sag.txt"), folder.File("graph.txt"), tables));
}
