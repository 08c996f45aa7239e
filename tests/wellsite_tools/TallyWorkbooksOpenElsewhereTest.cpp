// The printed tallies open in another spreadsheet program as they were
// written: LibreOffice converts each headless, showing every cell as
// formatted. Skipped, and says so, where LibreOffice is not installed.

#include "tests/support/LibreOffice.h"
#include "tests/support/PdfTools.h"
#include "tests/wellsite_tools/TallyWorkbookFixture.h"

#include <sstream>
#include <string>
#include <vector>

namespace {

// Line `line` (from 0) of a text, split at the commas.
std::vector<std::string> CsvLine(const std::string& text, int line) {
    std::istringstream in(text);
    std::string row;
    for (int i = 0; i <= line; ++i)
        std::getline(in, row);
    std::vector<std::string> cells;
    std::istringstream fields(row);
    for (std::string cell; std::getline(fields, cell, ',');)
        cells.push_back(cell);
    return cells;
}

class TallyWorkbooksOpenElsewhereTest : public TallyWorkbookFixture {};

TEST_F(TallyWorkbooksOpenElsewhereTest, LinerAndPipeTalliesShowAsFormatted) {
    if (!LibreOfficeInstalled())
        GTEST_SKIP() << "LibreOffice is not installed: the check that another program opens the tallies is skipped";
    std::vector<std::vector<std::string>> liner(40, {"12", "PO", "SN", "5.5", "4.892", "30", "29.7", "9000"});
    FillGrid(sheet.m_linerPage.m_grid, liner);
    std::vector<std::vector<std::string>> pipe(101, {"DP", "3125", "31.25", "0"});
    FillGrid(sheet.m_workStringPage.m_grid, pipe);
    ASSERT_TRUE(sheet.OnPrintLinerTally());
    ASSERT_TRUE(sheet.OnPrintWorkStringTally());

    const std::string linerCsv =
        LibreOfficeConvert(scratch, scratch.File("Liner Tally.xlsx"), kLibreOfficeCsvAsShown, scratch.File("csv"));
    ASSERT_FALSE(linerCsv.empty());
    const std::string linerText = ReadWholeFile(linerCsv);
    EXPECT_EQ(CsvLine(linerText, 0).at(0), "LINER TALLY");
    std::vector<std::string> joint = CsvLine(linerText, 10);
    joint.resize(9); // the empty seal columns after them
    EXPECT_EQ(joint, (std::vector<std::string>{"1", "12", "PO", "SN", "5.50", "4.89", "30.00", "29.70", "9000.00"}));
    EXPECT_EQ(CsvLine(linerText, 50).at(8), "10000.00"); // the bottom depth

    const std::string tallyCsv =
        LibreOfficeConvert(scratch, scratch.File("Tally.xlsx"), kLibreOfficeCsvAsShown, scratch.File("csv"));
    ASSERT_FALSE(tallyCsv.empty());
    const std::string tallyText = ReadWholeFile(tallyCsv);
    const std::vector<std::string> first = CsvLine(tallyText, 5);
    ASSERT_GE(first.size(), 4u);
    EXPECT_EQ(first[0], "1");
    EXPECT_EQ(first[1], "31.25");
    EXPECT_EQ(first[2], "100");
    EXPECT_EQ(first[3], "31.25");
    EXPECT_EQ(CsvLine(tallyText, 34).at(0), "101");
}

TEST_F(TallyWorkbooksOpenElsewhereTest, BhaAndSchematicsOpenWithTheirValues) {
    if (!LibreOfficeInstalled())
        GTEST_SKIP() << "LibreOffice is not installed: the check that another program opens the sheets is skipped";
    FillGrid(sheet.m_bhaPage.m_grid, {{"11", "", "", "", "0", "4.75", "", "", "", "1.5", "1.5"},
                                      {"3", "Expansion cone", "", "", "2500", "", "", "", "", "4", "5.5"}});
    FillGrid(sheet.m_linerPage.m_grid, {{"2", "", "", "7", "6", "20", "20", "", "", "", "9720", "9730"}});
    sheet.m_strSettingDepth = "10000";
    ASSERT_TRUE(sheet.OnPrintBha());
    ASSERT_TRUE(sheet.OnPrintWellSchematic());
    ASSERT_TRUE(sheet.OnPrintLinerSchematic());
    struct Case {
        const char* file;
        int line;
        std::vector<std::string> cells;
    };
    const Case cases[] = {
        {"BHA.xlsx", 3, {"Total BHA Length:", "", "", "5.5"}},
        {"BHA.xlsx", 7, {"", "2", "Expansion cone", "", "", "2500"}},
        {"Well Schematic.xlsx", 34, {"", "", "9980", "Top of liner set in"}},
        {"Liner Schematic.xlsx", 61, {"", "", "", "Running Tool Below Liner 4.00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string csv =
            LibreOfficeConvert(scratch, scratch.File(c.file), kLibreOfficeCsvAsShown, scratch.File("csv"));
        ASSERT_FALSE(csv.empty());
        std::vector<std::string> line = CsvLine(ReadWholeFile(csv), c.line);
        line.resize(c.cells.size());
        EXPECT_EQ(line, c.cells);
    }
}

// Printed by another program: the pipe tally of 101 joints is two tally
// pages, each on one landscape sheet of paper with the whole width of the
// form (the job details at its right end beside their labels).
TEST_F(TallyWorkbooksOpenElsewhereTest, ThePipeTallyPrintsOnePageOfPaperPerTallyPage) {
    if (!LibreOfficeInstalled())
        GTEST_SKIP() << "LibreOffice is not installed: the printed pages of the tally are not checked";
    sheet.m_strWellNumber = "WN-1234";
    FillGrid(sheet.m_workStringPage.m_grid, std::vector<std::vector<std::string>>(101, {"DP", "3125", "31.25", "0"}));
    ASSERT_TRUE(sheet.OnPrintWorkStringTally());
    const std::string pdf = LibreOfficeConvert(scratch, scratch.File("Tally.xlsx"), "pdf", scratch.File("pdf"));
    ASSERT_FALSE(pdf.empty());
    const std::vector<PdfPageSize> pages = PdfPageSizes(pdf);
    ASSERT_EQ(pages.size(), 2u);
    const std::vector<PdfWord> words = PdfWords(pdf);
    for (int page = 1; page <= 2; ++page) {
        SCOPED_TRACE(page);
        EXPECT_GT(pages[static_cast<std::size_t>(page - 1)].width, pages[static_cast<std::size_t>(page - 1)].height);
        EXPECT_TRUE(FindPdfPhrase(words, "PIPE TALLY", page).has_value());
        EXPECT_TRUE(FindPdfPhrase(words, "Well Number:", page).has_value());
        EXPECT_TRUE(FindPdfPhrase(words, "WN-1234", page).has_value());
        EXPECT_TRUE(FindPdfPhrase(words, "Page Total", page).has_value());
    }
}

} // namespace
