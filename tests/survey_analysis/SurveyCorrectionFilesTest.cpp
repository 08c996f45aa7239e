/*
 * Checks the reading of drill-string rows for the survey corrections and the writing of their two
 * result files. The rows are drawn from two places on the page, the visible grid and the component
 * records behind it, which are matched by row number. Each writer is compared with the function
 * that makes its text, so the file has to hold that text exactly, and a failed write has to return
 * false after its own message.
 */
#include "survey_analysis/SurveyCorrectionFiles.h"

#include "document/DrillStringPageData.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

TEST(SurveyCorrectionFiles, DrillStringRowsComeWithTheStabilizerBladeOd) {
    DrillStringPageData page;
    GridModel& grid = page.m_drillStringGrid;
    // Row 0 is the heading, so four grid rows give three results. The empty entry row is returned
    // too, with empty texts.
    grid.SetRows(4); // two components and the empty entry row
    const char* first[] = {"8.5", "0", "1", "1", "0"};
    const char* second[] = {"12.25", "8", "6", "7", "-1"};
    const int columns[] = {kStringColOd, kStringColComponent, kStringColLength, kStringColTotalLength,
                           kStringColNonMagnetic};
    for (int k = 0; k < 5; ++k) {
        grid.SetTextMatrix(1, columns[k], first[k]);
        grid.SetTextMatrix(2, columns[k], second[k]);
    }
    // Record 2 belongs to grid row 2, which is rows[1] in the result because the heading is left
    // out.
    page.m_componentRecords[2][13] = "16";
    const std::vector<DrillStringRowTexts> rows = ReadDrillStringRowTexts(page);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].od, "8.5");
    EXPECT_EQ(rows[0].stabOd, "");
    EXPECT_EQ(rows[1].component, "8");
    EXPECT_EQ(rows[1].length, "6");
    EXPECT_EQ(rows[1].totalLength, "7");
    EXPECT_EQ(rows[1].nonMagnetic, "-1");
    EXPECT_EQ(rows[1].stabOd, "16");
    EXPECT_EQ(rows[2].od, "");
}

TEST(SurveyCorrectionFiles, FilesAreWrittenWholeOrReportedWithTheirMessage) {
    ScratchFolder folder;
    MagneticInterferenceResult result;
    result.geometry.type = 1;
    std::vector<MsaSearchRow> table(2);
    table[0].bias = 5.0;

    EXPECT_TRUE(WriteMagSpacingResultsFile(folder.File("MagSpacing.txt"), result, 1.0));
    EXPECT_EQ(ReadWholeFile(folder.File("MagSpacing.txt")), MagSpacingResultsText(result, 1.0));
    EXPECT_TRUE(WriteLsqDataFile(folder.File("MSA_Data.txt"), table));
    EXPECT_EQ(ReadWholeFile(folder.File("MSA_Data.txt")), LsqDataFileText(table));

    TestUserInterface ui;
    ui.ExpectMessage("Error: Could not open results file", IDOK, "Zaveza Dozudavidiz");
    ui.ExpectMessage("Error: Could not open MSA file", IDOK, "Zaveza Dozudavidiz");
    // The subfolder "missing" was never created, so neither file can be opened. Both messages are
    // announced beforehand.
    EXPECT_FALSE(WriteMagSpacingResultsFile(folder.File("missing/MagSpacing.txt"), result, 1.0));
    EXPECT_FALSE(WriteLsqDataFile(folder.File("missing/MSA_Data.txt"), table));
}
