#include "project/SurveyFileReaders.h"
#include "base/LocaleFreeNumbers.h"
#include "tests/support/Fixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct ExpectedField {
    int row, field;
    const char* text;
};

struct ReaderCase {
    const char* name;
    SurveyFileForm form;
    const char* fixture;
    int n;
    size_t rows;
    std::vector<ExpectedField> fields;
};

SurveyImportTable ReadFixture(SurveyFileForm form, const std::string& fixture, double factor = 1.0) {
    SurveyImportTable table;
    std::string error;
    EXPECT_TRUE(ReadSurveyFile(form, FixturePath("survey_import/" + fixture), factor, table, error)) << error;
    return table;
}

} // namespace

TEST(SurveyFileReaders, EachFormSplitsAndCountsItsRows) {
    const ReaderCase cases[] = {
        // TAB: two TABs give an empty middle field; one empty row follows the lines.
        {"tab", SurveyFileForm::TabDelimited, "tab_fields.txt", 1, 2, {{0, 0, "1000"}, {0, 1, ""}, {0, 2, "45"}}},
        // Space form: a run of blanks is one separator (columns padded to a
        // fixed width).
        {"space", SurveyFileForm::SpaceDelimited, "space_fields.txt", 1, 2, {{0, 0, "1000"}, {0, 1, "45"}}},
        // A heading line is a row like the others (file row 1).
        {"comma",
         SurveyFileForm::CommaDelimited,
         "headed.csv",
         4,
         5,
         {{0, 0, "MD"}, {1, 0, "0"}, {2, 1, "10"}, {3, 2, "90"}, {4, 0, ""}}},
        // LAS: the curve headings of ~C, then the ~A steps; the header lines
        // are no rows, "END" (one field) is dropped, no empty row follows.
        {"las",
         SurveyFileForm::Las,
         "survey.las",
         2,
         3,
         {{0, 0, "DEPT (M)"}, {1, 0, "1000.0"}, {1, 2, "45.0"}, {2, 1, "12.5"}}},
    };
    for (const ReaderCase& c : cases) {
        SCOPED_TRACE(c.name);
        const SurveyImportTable table = ReadFixture(c.form, c.fixture);
        EXPECT_EQ(table.n, c.n);
        EXPECT_EQ(table.rows.size(), c.rows);
        for (const ExpectedField& f : c.fields)
            EXPECT_EQ(TextRowsCell(table.rows, f.row, f.field), f.text) << "row " << f.row << " field " << f.field;
    }
    // The tab line holds exactly three fields.
    EXPECT_EQ(ReadFixture(SurveyFileForm::TabDelimited, "tab_fields.txt").rows[0].size(), 3u);
}

TEST(SurveyFileReaders, SccLinesSplitAtRunsOfSpacesOnly) {
    struct Case {
        const char* line;
        std::vector<std::string> fields;
    };
    const Case cases[] = {
        {"1  1000  0.1", {"1", "1000", "0.1"}}, // two spaces are one separator
        {" 7 8", {"", "7", "8"}},               // a leading space leaves field 0 empty
        {"a\tb c", {"a\tb", "c"}},              // TAB is no separator
        {"", {""}},
    };
    std::vector<std::string> fields;
    for (const Case& c : cases) {
        SplitSccLine(c.line, fields);
        EXPECT_EQ(fields, c.fields) << c.line;
    }
    SplitSccLine(std::string(300, ' ') + "x", fields);
    EXPECT_EQ(fields.size(), 2u);
    std::string many;
    for (int i = 0; i < 500; ++i)
        many += "1 ";
    SplitSccLine(many, fields);
    EXPECT_EQ(fields.size(), static_cast<size_t>(kSurveyImportFields));
}

TEST(SurveyFileReaders, WorkbooksKeepColumnsKindsAndEmptyLateZeroRows) {
    for (const char* fixture : {"survey_sheet.xlsx", "survey_sheet.xls"}) {
        SCOPED_TRACE(fixture);
        const bool xls = std::string(fixture).ends_with(".xls");
        const SurveyImportTable table =
            ReadFixture(xls ? SurveyFileForm::Excel2003 : SurveyFileForm::Excel2007, fixture);
        // Six sheet rows and one empty row; the fifth row (zeros) is emptied and not counted.
        ASSERT_EQ(table.rows.size(), 7u);
        EXPECT_EQ(table.n, 5);
        // Data from column C stays in field 2 (column 3 of the dialog).
        EXPECT_EQ(TextRowsCell(table.rows, 0, 0), "");
        EXPECT_EQ(TextRowsCell(table.rows, 0, 1), "");
        EXPECT_EQ(TextRowsCell(table.rows, 0, 2), "MD");
        // The second row of zeros is kept.
        EXPECT_EQ(TextRowsCell(table.rows, 1, 2), "0.00000000");
        EXPECT_EQ(TextRowsCell(table.rows, 1, 3), "0.00000000");
        EXPECT_EQ(TextRowsCell(table.rows, 2, 2), "12.50000000");
        EXPECT_EQ(TextRowsCell(table.rows, 3, 4), "45.00000000");
        EXPECT_TRUE(table.rows[4].empty());
        EXPECT_EQ(TextRowsCell(table.rows, 5, 2), "2000.00000000");
        // The .xls reader (freexl) gives no boolean cells back: they read empty there.
        EXPECT_EQ(TextRowsCell(table.rows, 2, 3), xls ? "" : "TRUE");
        EXPECT_EQ(TextRowsCell(table.rows, 2, 4), xls ? "" : "FALSE");
    }
}

TEST(SurveyFileReaders, SccStationsAndHeaderInTheProjectLengthUnit) {
    const double factors[] = {1.0, 3.2808, 3.28083333};
    for (double f : factors) {
        SCOPED_TRACE(f);
        const SurveyImportTable table = ReadFixture(SurveyFileForm::NavigatorScc, "station.scc.txt", f);
        ASSERT_TRUE(table.hasSccHeader);
        // Three lines: two stations one row up, then two empty rows; n counts the header.
        EXPECT_EQ(table.n, 3);
        ASSERT_EQ(table.rows.size(), 4u);
        const std::vector<std::string> station = {
            FormatFixed(1000 * f, 5), "-0.10000", "-0.20000", "0.9", "25.00000", "3.00000", "41.00000"};
        EXPECT_EQ(table.rows[0], station);
        EXPECT_TRUE(table.rows[2].empty());
        EXPECT_EQ(table.scc.totalFieldRef, "48.5");
        EXPECT_EQ(table.scc.dipRef, "72.1");
        EXPECT_EQ(table.scc.declination, "3.5");
        EXPECT_EQ(table.scc.gridConvergence, "-1.20000");
        EXPECT_EQ(table.scc.vsAzimuth, "30");
        EXPECT_EQ(table.scc.tieOnNS, FormatFixed(10 * f, 5));
        EXPECT_EQ(table.scc.tieOnEW, FormatFixed(20 * f, 5));
        EXPECT_EQ(table.scc.tieOnTVD, FormatFixed(500 * f, 5));
        EXPECT_EQ(table.scc.tieOnMD, "500");
    }
}

TEST(SurveyFileReaders, AnSccValueThatIsNoNumberStaysEmpty) {
    ScratchFolder folder;
    WriteWholeFile(folder.File("s.txt"), "48.5 72.1 3.5 0 -0 0 0 0 0 0 0 0 0\n1 1O00 0.1 x 0.9 2500 300 4100\n");
    SurveyImportTable table;
    std::string error;
    ASSERT_TRUE(ReadSurveyFile(SurveyFileForm::NavigatorScc, folder.File("s.txt"), 3.2808, table, error)) << error;
    EXPECT_EQ(table.scc.gridConvergence, "0.00000"); // a negated zero is no "-0.00000"
    const std::vector<std::string> station = {"", "-0.10000", "", "0.9", "25.00000", "3.00000", "41.00000"};
    EXPECT_EQ(table.rows[0], station);
}

TEST(SurveyFileReaders, BadFilesAreRefusedWithAMessageAndAnEmptyTable) {
    ScratchFolder folder;
    // More lines than an import takes.
    {
        std::ofstream out(folder.File("long.txt"));
        for (int i = 0; i <= kMostSurveyFileRows; ++i)
            out << "1\n";
    }
    // A file that claims a huge size without holding it (sparse).
    std::filesystem::path huge = folder.File("huge.csv");
    std::ofstream(huge).close();
    std::filesystem::resize_file(huge, kMostSurveyFileBytes + 1);
    struct Case {
        SurveyFileForm form;
        std::string path;
        const char* messageStart;
    };
    const Case cases[] = {
        {SurveyFileForm::CommaDelimited, folder.File("missing.csv"), "Error: The survey file"},
        {SurveyFileForm::TabDelimited, folder.Path().string(), "Error: "},
        {SurveyFileForm::TabDelimited, folder.File("long.txt"), "Error: The survey file holds more than 20000 rows"},
        {SurveyFileForm::CommaDelimited, huge.string(), "Error: The survey file is larger than"},
        {SurveyFileForm::NavigatorScc, FixturePath("survey_import/bad_header.scc.txt"),
         "Error: The first line of a Navigator SCC file"},
        {SurveyFileForm::NavigatorScc, FixturePath("survey_import/random_bytes.txt"),
         "Error: The first line of a Navigator SCC file"},
        {SurveyFileForm::Excel2007, FixturePath("spreadsheet/truncated.xlsx"),
         "Error: The workbook cannot be imported"},
        {SurveyFileForm::Excel2007, FixturePath("spreadsheet/huge_used_range.xlsx"),
         "Error: The workbook cannot be imported"},
        {SurveyFileForm::Excel2003, FixturePath("spreadsheet/damaged_text_table.xls"),
         "Error: The workbook cannot be imported"},
        {SurveyFileForm::Excel2003, FixturePath("survey_import/headed.csv"), "Error: The workbook cannot be imported"},
        {SurveyFileForm::Excel2007, FixturePath("survey_import/far_row.xlsx"),
         "Error: The survey file holds more than 20000 rows"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        SurveyImportTable table;
        std::string error;
        EXPECT_FALSE(ReadSurveyFile(c.form, c.path, 1.0, table, error));
        EXPECT_TRUE(error.starts_with(c.messageStart)) << error;
        EXPECT_TRUE(table.rows.empty());
        EXPECT_FALSE(table.hasSccHeader);
    }
    // Random bytes read as delimited text: rows of whatever text they hold, never a crash.
    SurveyImportTable table;
    std::string error;
    EXPECT_TRUE(ReadSurveyFile(SurveyFileForm::SpaceDelimited, FixturePath("survey_import/random_bytes.txt"), 1.0,
                               table, error));
    for (const auto& row : table.rows)
        EXPECT_LE(row.size(), static_cast<size_t>(kSurveyImportFields));
}

// The readers over the forms contractors send one listing in: every station
// row holds MD, inclination and azimuth in fields 0 to 2, as numbers.
TEST(SurveyFileReaders, ContractorsFormsGiveEveryStationInItsColumns) {
    const struct {
        const char* fixture;
        SurveyFileForm form;
        int firstStation; // table row
    } cases[] = {
        {"survey_fixed.txt", SurveyFileForm::SpaceDelimited, 5},
        {"survey_fixed.txt", SurveyFileForm::TabDelimited, 5},
        {"survey_tabs.txt", SurveyFileForm::TabDelimited, 1},
        {"survey_quoted.csv", SurveyFileForm::CommaDelimited, 1},
        {"survey_semicolon.csv", SurveyFileForm::CommaDelimited, 1},
        {"survey_plain.las", SurveyFileForm::Las, 1},
        {"survey_wrapped.las", SurveyFileForm::Las, 1},
    };
    const char* const md[] = {"0.00",    "150.00",  "313.61",  "480.00",  "650.25",  "812.40",  "997.89",
                              "1026.56", "1210.00", "1405.75", "1598.20", "1803.44", "2010.10", "2395.00"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        const SurveyImportTable table = ReadFixture(c.form, c.fixture);
        for (int k = 0; k < 14; ++k)
            EXPECT_EQ(TextRowsCell(table.rows, c.firstStation + k, 0), md[k]) << k;
        EXPECT_EQ(TextRowsCell(table.rows, c.firstStation + 7, 1), "19.45");
        EXPECT_EQ(TextRowsCell(table.rows, c.firstStation + 7, 2), "100.25");
        // Only heading lines may stand outside the columns.
        for (int row : table.misalignedRows)
            EXPECT_LT(row, c.firstStation);
    }
    // A LAS file's curves name its columns.
    const SurveyImportTable las = ReadFixture(SurveyFileForm::Las, "survey_wrapped.las");
    EXPECT_EQ(las.rows[0], (std::vector<std::string>{"DEPT (M)", "INCL (DEG)", "AZIM (DEG)", "TVD (M)"}));
    EXPECT_EQ(las.n, 14);
    EXPECT_EQ(las.mdColumn, 1);
    EXPECT_EQ(las.incColumn, 2);
    EXPECT_EQ(las.aziColumn, 3);
}
