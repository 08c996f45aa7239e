#include "input/DrillingDataFiles.h"

#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(DrillingDataFilesTest, EachTypeReadsBackWhatItWrote) {
    // Column 0 the row numbers, an empty cell in the middle, as the parser's
    // data grid hands them over.
    const TextRows table = {
        {"", "Depth", "ROP", "WOB"},
        {"1", "1000", "55.25", "20"},
        {"2", "1000.5", "", "-3.5"},
        {"3", "1001", "61", "22"},
    };
    struct Case {
        int type;
        const char* name;
    };
    const Case cases[] = {{1, "tab.txt"}, {2, "blank.txt"}, {3, "comma.csv"}, {5, "book.xlsx"}, {6, "log.las"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestUserInterface ui;
        ScratchFolder folder;
        ASSERT_TRUE(WriteDrillingDataFile(c.type, table, folder.File(c.name)));
        TextRows back;
        std::string error;
        ASSERT_TRUE(ReadDrillingDataFile(c.type, folder.File(c.name), back, error)) << error;
        ASSERT_EQ(back.size(), table.size());
        for (std::size_t i = 1; i < table.size(); ++i)
            for (std::size_t j = 0; j < table[i].size(); ++j)
                EXPECT_EQ(TextRowsCell(back, int(i), int(j)), table[i][j]) << i << "," << j;
        for (std::size_t j = 1; j < table[0].size(); ++j)
            EXPECT_EQ(TextRowsCell(back, 0, int(j)), table[0][j]);
    }
}

// Cells holding the separator or quotes come back as the same cells: the
// later values of the row keep their columns.
TEST(DrillingDataFilesTest, CellsHoldingTheSeparatorOrQuotesReadBackWhole) {
    const TextRows table = {
        {"", "Depth", "Remark", "Bit"},
        {"1", "1000", "bit balled, pulled", "PDC bit"},
        {"2", "1010", "8 1/2\" \"roller\" cone", ""},
        {"3", "1020", "\"", "a,b c"},
    };
    const struct {
        int type;
        const char* name;
    } cases[] = {{1, "tab.txt"}, {2, "blank.txt"}, {3, "comma.csv"}, {5, "book.xlsx"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestUserInterface ui;
        ScratchFolder folder;
        ASSERT_TRUE(WriteDrillingDataFile(c.type, table, folder.File(c.name)));
        TextRows back;
        std::string error;
        ASSERT_TRUE(ReadDrillingDataFile(c.type, folder.File(c.name), back, error)) << error;
        ASSERT_EQ(back.size(), table.size());
        for (std::size_t i = 1; i < table.size(); ++i) {
            if (c.type < 4) { // no cell more or less
                EXPECT_EQ(back[i].size(), table[i].size()) << i;
            }
            for (std::size_t j = 0; j < table[i].size(); ++j)
                EXPECT_EQ(TextRowsCell(back, int(i), int(j)), table[i][j]) << i << "," << j;
        }
    }
    TestUserInterface ui;
    ScratchFolder folder;
    ASSERT_TRUE(WriteDrillingDataFile(3, table, folder.File("comma.csv")));
    EXPECT_NE(ReadWholeFile(folder.File("comma.csv")).find("1,1000,\"bit balled, pulled\",PDC bit,\r\n"),
              std::string::npos);
}

// Comma and blank files as spreadsheets and other programs write them.
TEST(DrillingDataFilesTest, QuotedFieldsReadAsSpreadsheetsWriteThem) {
    const struct {
        int type;
        const char* text;
        TextRows cells;
    } cases[] = {
        {3, "a,\"b, c\",d\r\n", {{"a", "b, c", "d"}}},
        {3, "\"say \"\"hi\"\"\",2\n", {{"say \"hi\"", "2"}}},
        {3, "\"two\r\nlines\",x\r\nnext,y\r\n", {{"two\r\nlines", "x"}, {"next", "y"}}},
        {3, "\"\",,\"\"\r\n", {{"", "", ""}}},
        {3, "5\" OD,6\n", {{"5\" OD", "6"}}}, // a quote inside a field is text
        {3, "\"ab\"cd,e\n", {{"abcd", "e"}}}, // text after the closing quote stays
        {3, "x,\"never closed\nmore\n", {{"x", "never closed\nmore\n"}}},
        {2, "\"PDC bit\" 12.25 \r\n", {{"PDC bit", "12.25"}}},
        {2, "a  \"b\"\n", {{"a", "b"}}},     // a run of blanks is one separator
        {2, "a \"\" b\n", {{"a", "", "b"}}}, // an empty cell keeps its place quoted
        {1, "\"a\tb\"\n", {{"\"a", "b\""}}}, // TAB files have no quoting
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ScratchFolder folder;
        WriteWholeFile(folder.File("data.txt"), c.text);
        TextRows back;
        std::string error;
        ASSERT_TRUE(ReadDrillingDataFile(c.type, folder.File("data.txt"), back, error)) << error;
        EXPECT_EQ(back, c.cells);
    }
}

TEST(DrillingDataFilesTest, LasWrittenIsLas20) {
    const std::string text = LasFileText({{"", "Bit Depth", "ROP"}, {"1", "1000", ""}});
    EXPECT_NE(text.find(" VERS.   2.0 :"), std::string::npos);
    EXPECT_NE(text.find(" WRAP.   NO  :"), std::string::npos);
    EXPECT_NE(text.find(" NULL.   -999.25 :"), std::string::npos);
    EXPECT_NE(text.find(" BitDepth.  : Bit Depth\r\n"), std::string::npos);
    EXPECT_NE(text.find("~A\r\n1 1000 -999.25\r\n"), std::string::npos);
}

TEST(DrillingDataFilesTest, LasCurvesAreRowZeroAndNullsEmpty) {
    TextRows table;
    std::string error;
    ASSERT_TRUE(ReadDrillingDataFile(6, FixturePath("drilling_data/rig_log.las"), table, error)) << error;
    const TextRows expected = {
        {"DEPT (FT)", "ROP (FT/HR)", "WOB (KLBS)"}, {"1000.0", "55.2", ""}, {"1000.5", "60.1", "22.5"}};
    EXPECT_EQ(table, expected);
}

// A second ~A line goes on with the data: the curve names head the table
// once, so the table exports and reads back with as many rows.
TEST(DrillingDataFilesTest, LasCurvesHeadTheTableOnceAndTheExportReadsBack) {
    const std::string text = "~Curve\n DEPT.ft :\n ROP.ft/h :\n~A\n1000 55\n~A\n1001 56\n";
    TextRows table;
    std::string error;
    ASSERT_TRUE(ParseLasText(text, table, error)) << error;
    EXPECT_EQ(table, (TextRows{{"DEPT (ft)", "ROP (ft/h)"}, {"1000", "55"}, {"1001", "56"}}));
    TextRows again;
    ASSERT_TRUE(ParseLasText(LasFileText(table), again, error)) << error;
    EXPECT_EQ(again, table);

    // A first value that would open a section or a comment is no number: it
    // is written as the null value and its row stays.
    ASSERT_TRUE(ParseLasText(LasFileText({{"DEPT", "ROP"}, {"\r~A", "55"}, {"#1", "56"}}), again, error)) << error;
    EXPECT_EQ(again, (TextRows{{"DEPT", "ROP"}, {"", "55"}, {"", "56"}}));
}

// Curve names holding LAS's own delimiters (the dot that ends a mnemonic,
// the colon before a description, a leading "~" of a section or "#" of a
// comment) must not cost a curve or move a column: every data row reads back
// as written, under a mnemonic made of the name's other characters.
TEST(DrillingDataFilesTest, LasCurveNamesWithTheFormatsDelimitersReadBackWithTheSameRows) {
    const TextRows written = {{"DEPT", "A:B", "~A", "#pumps", "W.O.B", ":"},
                              {"1000", "1", "2", "3", "4", "5"},
                              {"1001", "6", "7", "8", "9", "10"}};
    TextRows back;
    std::string error;
    ASSERT_TRUE(ParseLasText(LasFileText(written), back, error)) << error;
    EXPECT_EQ(back, (TextRows{{"DEPT", "AB", "A", "pumps", "WOB", "C5"}, written[1], written[2]}));
}

TEST(DrillingDataFilesTest, OldWorkbookReads) {
    TextRows table;
    std::string error;
    ASSERT_TRUE(ReadDrillingDataFile(4, FixturePath("spreadsheet/data_from_c.xls"), table, error)) << error;
    ASSERT_EQ(table.size(), 5u);
    EXPECT_EQ(table[1], (std::vector<std::string>{"Depth", "Inc", "Note"}));
    EXPECT_EQ(table[2][1], "12.5");
}

TEST(DrillingDataFilesTest, UnreadableFilesSayWhyAndGiveNothing) {
    struct Case {
        int type;
        std::string path;
        std::string errorStart;
    };
    ScratchFolder folder;
    WriteWholeFile(folder.File("notlas.las"), "1000 55\n1001 56\n");
    const Case cases[] = {
        {3, folder.File("missing.csv"), "Error: Could not open file"},
        {1, folder.Path().string(), "Error: Could not open file"}, // a folder, not a file
        {5, FixturePath("spreadsheet/random_bytes.xlsx"), "Error: Could not read the workbook"},
        {5, FixturePath("spreadsheet/truncated.xlsx"), "Error: Could not read the workbook"},
        {6, folder.File("notlas.las"), "Error: The file is not a LAS file"},
        {7, folder.File("notlas.las"), "Error: Unknown file type"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        TextRows table = {{"old"}};
        std::string error;
        EXPECT_FALSE(ReadDrillingDataFile(c.type, c.path, table, error));
        EXPECT_TRUE(table.empty());
        EXPECT_EQ(error.rfind(c.errorStart, 0), 0u) << error;
    }
}

TEST(DrillingDataFilesTest, ExportFilterLeavesOutOldWorkbooks) {
    EXPECT_EQ(std::string(kDrillingDataExportFilter).find("xls)"), std::string::npos);
    EXPECT_EQ(DrillingDataExportFileType(4), 5);
    EXPECT_EQ(DrillingDataExportFileType(5), 6);
    EXPECT_EQ(DrillingDataExportFileType(3), 3);
}

} // namespace

// A wrapped LAS 2.0 log reads as its unwrapped twin: the same curves with
// their units, the same steps, the null value emptied.
TEST(DrillingDataFilesTest, AWrappedLasLogReadsAsItsTwin) {
    TextRows plain;
    TextRows wrapped;
    std::vector<LasCurve> curves;
    std::string error;
    ASSERT_TRUE(ReadDrillingDataFile(6, FixturePath("drilling_data/metric_log.las"), plain, error, &curves)) << error;
    ASSERT_TRUE(ReadDrillingDataFile(6, FixturePath("drilling_data/metric_log_wrapped.las"), wrapped, error)) << error;
    EXPECT_EQ(wrapped, plain);
    ASSERT_EQ(plain.size(), 4u);
    EXPECT_EQ(plain[0], (std::vector<std::string>{"DEPT (M)", "ROP (M/HR)", "WOB (KDAN)", "TQ (KN.M)", "SPP (BAR)",
                                                  "RPM (RPM)", "FLOW (L/MIN)"}));
    EXPECT_EQ(plain[2], (std::vector<std::string>{"1500.50", "27.50", "8.50", "", "186.50", "121", "2510.0"}));
    ASSERT_EQ(curves.size(), 7u);
    EXPECT_EQ(curves[3].mnemonic, "TQ");
    EXPECT_EQ(curves[3].unit, "KN.M");
    ASSERT_TRUE(ReadDrillingDataFile(6, FixturePath("drilling_data/wrapped.las"), wrapped, error)) << error;
    EXPECT_EQ(wrapped, (TextRows{{"DEPT (FT)", "ROP (FT/HR)"}, {"1000.0", "55.2"}}));
}

// A blank-separated rig log in fixed-width columns, semicolons and quoted
// thousands separators: each value stays under its curve.
TEST(DrillingDataFilesTest, TextLogsAsLoggersWriteThemKeepEachValueUnderItsCurve) {
    const struct {
        int type;
        const char* text;
    } cases[] = {
        {2, "    Depth      ROP      WOB\n  1500.00    25.00     8.00\n  1500.50             8.50\n"},
        {1, "    Depth      ROP      WOB\n  1500.00    25.00     8.00\n  1500.50             8.50\n"},
        {3, "Depth;ROP;WOB\n1500,00;25,00;8,00\n1500,50;;8,50\n"},
        {3, "Depth,ROP,WOB\n\"1,500.00\",25.00,8.00\n\"1,500.50\",,8.50\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ScratchFolder folder;
        WriteWholeFile(folder.File("log.txt"), c.text);
        TextRows table;
        std::string error;
        ASSERT_TRUE(ReadDrillingDataFile(c.type, folder.File("log.txt"), table, error)) << error;
        EXPECT_EQ(table, (TextRows{{"Depth", "ROP", "WOB"}, {"1500.00", "25.00", "8.00"}, {"1500.50", "", "8.50"}}));
    }
}
