// A workbook written here must open in another spreadsheet program with the
// same cells, number types, merged title and fills. LibreOffice converts it
// headless; the test is skipped, and says so, where LibreOffice is missing.

#include "platform/spreadsheet/WorkbookFiles.h"
#include "tests/platform/spreadsheet/SampleReport.h"
#include "tests/platform/spreadsheet/XlsxPackage.h"
#include "tests/support/Fixtures.h"
#include "tests/support/LibreOffice.h"

#include <gtest/gtest.h>

namespace {

TEST(LibreOfficeOpensWorkbook, SameCellsTypesMergedTitleAndPaletteFill) {
    if (!LibreOfficeInstalled())
        GTEST_SKIP() << "LibreOffice is not installed: the check that another program opens our workbooks is skipped";
    ScratchFolder scratch;
    SampleReport report;
    const std::string path = scratch.File("report.xlsx");
    ASSERT_TRUE(report.book.Save(path)) << report.book.LastError();

    const std::string csv = LibreOfficeConvert(scratch, path, "csv", scratch.File("csv"));
    ASSERT_FALSE(csv.empty());
    EXPECT_EQ(ReadWholeFile(csv), "Hydraulics Report,,,\n"
                                  "MD,Pressure,ECD,Note\n"
                                  "2000,2500.25,12.5,ok\n"
                                  "3000,n/a,13.5,ok\n"
                                  "4000,2500.25,14.5,ok\n");

    // LibreOffice's own .xlsx of what it read: still merged, still filled,
    // numbers still numbers, and our reader reads it the same.
    const std::string resaved = LibreOfficeConvert(scratch, path, "xlsx", scratch.File("resaved"));
    ASSERT_FALSE(resaved.empty());
    ExpectSampleReportFile(resaved);
}

TEST(LibreOfficeOpensWorkbook, FormAdditionsShowAsFormatted) {
    if (!LibreOfficeInstalled())
        GTEST_SKIP() << "LibreOffice is not installed: the check that another program opens our workbooks is skipped";
    ScratchFolder scratch;
    WriteWholeFile(scratch.File("logo.bmp"), TinyBitmap());
    FormSample sample(scratch.File("logo.bmp"));
    const std::string path = scratch.File("form.xlsx");
    ASSERT_TRUE(sample.form.Book().Save(path)) << sample.form.Book().LastError();

    // The text export, asked to save the cells as shown, gives what the
    // program displays: 12.5 under "0.00" reads 12.50.
    const std::string csv = LibreOfficeConvert(scratch, path, kLibreOfficeCsvAsShown, scratch.File("csv"));
    ASSERT_FALSE(csv.empty());
    std::string expected;
    for (const auto& row : FormSample::ShownTable()) {
        for (size_t c = 0; c < row.size(); ++c)
            expected += (c ? "," : "") + row[c];
        expected += "\n";
    }
    EXPECT_EQ(ReadWholeFile(csv), expected);
}

} // namespace
