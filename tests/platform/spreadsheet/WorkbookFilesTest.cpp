#include "platform/spreadsheet/WorkbookFiles.h"

#include "tests/platform/spreadsheet/XlsxPackage.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using Table = std::vector<std::vector<std::string>>;

// The core tests run under a German locale: every value checked in the
// package below would read "-3,5" if a number went through the locale.
TEST(WriteTableWorkbook, WritesWholeNumbersAsNumbersOtherTextsAsTextAndSkipsEmptyCells) {
    struct Case {
        const char* text;
        const char* reference;
        const char* packageType; // "" number, "s" shared text, "-" no cell
        const char* packageValue;
    };
    const Case cases[] = {
        {"-3.5", "A1", "", "-3.5"}, {"4", "B1", "", "4"},   {"abc", "C1", "s", nullptr}, {"", "D1", "-", nullptr},
        {"1-2", "A2", "s", nullptr}, {"5-", "B2", "s", nullptr}, {" 7 ", "C2", "", "7"},  {"1e3", "D2", "", "1000"},
        {"0.1", "A3", "", "0.1"},   {"inf", "B3", "s", nullptr}, {"1,5", "C3", "s", nullptr}, {"+2", "D3", "", "2"},
    };
    Table table(3);
    for (size_t i = 0; i < std::size(cases); ++i)
        table[i / 4].push_back(cases[i].text);

    TestUserInterface ui;
    ScratchFolder folder;
    const std::string path = folder.File("table.xlsx");
    ASSERT_TRUE(WriteTableWorkbook(table, path, 0));
    EXPECT_EQ(ui.m_openedWithDesktop, std::vector<std::string>{path});

    const auto cells = ReadPackageCells(path);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("text \"") + c.text + "\"");
        auto found = cells.find(c.reference);
        if (std::string(c.packageType) == "-") {
            EXPECT_EQ(found, cells.end());
            continue;
        }
        ASSERT_NE(found, cells.end());
        EXPECT_EQ(found->second.type, c.packageType);
        if (c.packageValue) {
            EXPECT_EQ(found->second.value, c.packageValue);
        }
    }
    pugi::xml_document workbook;
    ASSERT_TRUE(LoadPackagePart(workbook, path, "xl/workbook.xml"));
    EXPECT_STREQ(workbook.child("workbook").child("sheets").child("sheet").attribute("name").value(), "Sheet 1");

    Table back;
    ASSERT_TRUE(ReadWorkbookSheet(back, path, 0));
    const Table expected = {{"-3.5", "4", "abc", ""}, {"1-2", "5-", "7", "1000"}, {"0.1", "inf", "1,5", "2"}};
    EXPECT_EQ(back, expected);
}

TEST(WriteTableWorkbook, AskedForXlsWritesXlsxUnderTheXlsxName) {
    TestUserInterface ui;
    ScratchFolder folder;
    ASSERT_TRUE(WriteTableWorkbook({{"1"}}, folder.File("old.xls"), 1));
    EXPECT_FALSE(std::filesystem::exists(folder.File("old.xls")));
    EXPECT_EQ(ReadWholeFile(folder.File("old.xlsx")).substr(0, 2), "PK");
    EXPECT_EQ(ui.m_openedWithDesktop, std::vector<std::string>{folder.File("old.xlsx")});
    EXPECT_EQ(WorkbookWritePath("a/B.XLS"), "a/B.XLSx");
    EXPECT_EQ(WorkbookWritePath("a/b.xlsx"), "a/b.xlsx");
}

TEST(WriteTableWorkbook, ReportsAFailedSaveOrATableTooLargeAndOpensNothing) {
    TestUserInterface ui;
    ui.ExpectMessage("Error: Could not save output", IDOK, "Zaveza Dozudavidiz");
    ScratchFolder folder;
    EXPECT_FALSE(WriteTableWorkbook({{"1"}}, folder.File("missing/table.xlsx"), 0));
    EXPECT_TRUE(ui.m_openedWithDesktop.empty());

    ui.ExpectMessage("Error: Could not save output");
    Table tooWide = {std::vector<std::string>(16385, "1")}; // one column more than a sheet has
    EXPECT_FALSE(WriteTableWorkbook(tooWide, folder.File("wide.xlsx"), 0));
    EXPECT_FALSE(std::filesystem::exists(folder.File("wide.xlsx")));
    EXPECT_TRUE(ui.m_openedWithDesktop.empty());
}

TEST(ReadWorkbookSheet, XlsxFirstSheetByWorkbookOrderFromColumnC) {
    Table table;
    std::string error;
    ASSERT_TRUE(ReadWorkbookSheet(table, FixturePath("spreadsheet/data_from_c.xlsx"), 0, &error)) << error;
    const Table expected = {
        {"", "", "", ""},
        {"Depth", "Inc", "Flag", "ABC"},                    // shared, inline, rich and escaped texts
        {"0.30000000000000004", "12.5", "TRUE", "44986"},   // full precision; a date cell is its serial
        {"0.6000000000000001", "ok", "FALSE", ""},          // cached formula results; an error reads empty
        {"44986.5", " ", "", "-1.5e-07"},                   // ISO date text as a serial; a blank text kept
    };
    EXPECT_EQ(table, expected);
}

TEST(ReadWorkbookSheet, XlsFromColumnCWithDatesAsSerials) {
    Table table;
    std::string error;
    ASSERT_TRUE(ReadWorkbookSheet(table, FixturePath("spreadsheet/data_from_c.xls"), 1, &error)) << error;
    const Table expected = {
        {"", "", ""},
        {"Depth", "Inc", "Note"},
        {"0.30000000000000004", "12.5", "abc"},
        {"-1234567.891", "44986", "TRUE"},
        {"1e-07", "", "last"},
    };
    EXPECT_EQ(table, expected);
}

TEST(ReadWorkbookSheetCells, CellsKeepTheirKindAndTheirOwnColumn) {
    using K = SheetCellKind;
    struct Case {
        const char* fixture;
        size_t row, column;
        K kind;
        const char* text;
    };
    const Case cases[] = {
        {"data_from_c.xlsx", 1, 2, K::Text, "Depth"},
        {"data_from_c.xlsx", 2, 3, K::Number, "12.5"},
        {"data_from_c.xlsx", 2, 4, K::Boolean, "TRUE"},
        {"data_from_c.xlsx", 2, 5, K::Number, "44986"}, // a date is its serial number
        {"data_from_c.xlsx", 3, 5, K::Empty, ""},       // an error value
        {"data_from_c.xls", 3, 2, K::Number, "-1234567.891"},
        {"data_from_c.xls", 1, 4, K::Text, "Note"},
        {"data_from_c.xls", 1, 0, K::Empty, ""}, // columns left of the data
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fixture) + " " + std::to_string(c.row) + "," + std::to_string(c.column));
        SheetCells sheet;
        std::string error;
        ASSERT_TRUE(ReadWorkbookSheetCells(sheet, FixturePath(std::string("spreadsheet/") + c.fixture), &error))
            << error;
        EXPECT_EQ(sheet.firstColumn, 2u);
        ASSERT_LT(c.row, sheet.cells.size());
        ASSERT_LT(c.column, sheet.cells[c.row].size());
        EXPECT_EQ(sheet.cells[c.row][c.column].kind, c.kind);
        EXPECT_EQ(sheet.cells[c.row][c.column].text, c.text);
    }
    SheetCells sheet;
    std::string error;
    EXPECT_FALSE(ReadWorkbookSheetCells(sheet, FixturePath("spreadsheet/huge_used_range.xlsx"), &error));
    EXPECT_TRUE(sheet.cells.empty());
    EXPECT_FALSE(error.empty());
}

TEST(ReadWorkbookSheet, TheFileDecidesTheKindWhateverTheFlagSays) {
    ScratchFolder folder;
    std::filesystem::copy_file(FixturePath("spreadsheet/data_from_c.xlsx"), folder.File("really_xlsx.xls"));
    Table table;
    ASSERT_TRUE(ReadWorkbookSheet(table, folder.File("really_xlsx.xls"), 1));
    EXPECT_EQ(table[1][0], "Depth");
}

TEST(ReadWorkbookSheet, DeclaredSizeIsIgnoredOnlyCellsCount) {
    Table table;
    ASSERT_TRUE(ReadWorkbookSheet(table, FixturePath("spreadsheet/million_rows_declared.xlsx"), 0));
    EXPECT_EQ(table, (Table{{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}}));
}

TEST(ReadWorkbookSheet, BadFilesGiveAClearErrorAndAnEmptyTable) {
    TestUserInterface ui; // nothing may be shown
    ScratchFolder folder;
    WriteWholeFile(folder.File("empty.xlsx"), "");
    const std::string xls = ReadWholeFile(FixturePath("spreadsheet/data_from_c.xls"));
    WriteWholeFile(folder.File("cut.xls"), xls.substr(0, xls.size() / 3));

    struct Case {
        std::string path, errorPart;
    };
    const Case cases[] = {
        {FixturePath("spreadsheet/truncated.xlsx"), "is not a readable .xlsx workbook"},
        {FixturePath("spreadsheet/not_a_workbook.zip"), "holds no workbook"},
        {FixturePath("spreadsheet/random_bytes.xlsx"), "is not an .xls or .xlsx workbook"},
        {FixturePath("spreadsheet/huge_used_range.xlsx"), "too large to read (1048576 rows by 16384 columns)"},
        {FixturePath("spreadsheet/bad_cell_reference.xlsx"), "cell reference \"ZZZZ1\""},
        {FixturePath("spreadsheet/bad_shared_index.xlsx"), "shared text \"4000000000\""},
        {folder.File("empty.xlsx"), "is not an .xls or .xlsx workbook"},
        {folder.File("cut.xls"), "is not a readable .xls workbook"},
        {FixturePath("spreadsheet/damaged_text_table.xls"), ".xls workbook"},
        {folder.File("missing.xlsx"), "cannot be opened"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Table table = {{"left over"}};
        std::string error;
        EXPECT_FALSE(ReadWorkbookSheet(table, c.path, 0, &error));
        EXPECT_TRUE(table.empty());
        EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
    }
}

TEST(ReadWorkbookSheet, ReadsBackWhatTheWriterWroteInFullPrecision) {
    TestUserInterface ui;
    ScratchFolder folder;
    const Table table = {{"0.1", "1e300", "-2.5e-300", "123456789012345"},
                         {"\xC2\xB5m \xC2\xB0", "caf\xE9", "tab\there", "=1+1"}};
    ASSERT_TRUE(WriteTableWorkbook(table, folder.File("t.xlsx"), 0));
    Table back;
    ASSERT_TRUE(ReadWorkbookSheet(back, folder.File("t.xlsx"), 0));
    // A byte that is not UTF-8 is taken as Windows-1252 ("caf\xE9" is "café");
    // a text that looks like a formula stays a text.
    const Table expected = {{"0.1", "1e+300", "-2.5e-300", "123456789012345"},
                            {"\xC2\xB5m \xC2\xB0", "caf\xC3\xA9", "tab\there", "=1+1"}};
    EXPECT_EQ(back, expected);
}

} // namespace
