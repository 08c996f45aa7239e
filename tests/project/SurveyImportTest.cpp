#include "project/SurveyImport.h"
#include "base/LocaleFreeNumbers.h"
#include "document/ProjectDocument.h"
#include "document/SurveysPageData.h"
#include "engines/surveys/CSurveys.h"
#include "input/SurveysPageRules.h"
#include "input/UnitCommands.h"
#include "project/ProjectCommands.h"
#include "project/ProjectFile.h"
#include "project/ProjectReset.h"
#include "project/SurveyFileReaders.h"
#include "project/SurveyImportMapping.h"
#include "tests/project/TypedWell.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

const std::array<int, kImportChoiceCount> kDefaultChoices = kSurveyImportDefaultColumns;

// A table of `rows` lines "r,r+1,r+2" and the empty row after them.
TextRows NumberedTable(int rows) {
    TextRows table;
    for (int r = 0; r < rows; ++r)
        table.push_back({std::to_string(r * 100), "1", "2"});
    table.emplace_back();
    return table;
}

std::unique_ptr<SurveyImportMapping> OpenedMapping(int listing, int rows = 5,
                                                   std::array<int, kImportChoiceCount> choices = kDefaultChoices) {
    auto mapping = std::make_unique<SurveyImportMapping>(NumberedTable(rows), rows + 1, listing, choices, 1);
    mapping->OnInitDialog();
    return mapping;
}

std::vector<std::string> MappingRow(const SurveyImportMapping& m, int lastCol) {
    std::vector<std::string> names;
    for (int c = 1; c <= lastCol; ++c)
        names.push_back(m.m_mappingGrid.TextMatrix(1, c));
    return names;
}

} // namespace

TEST(SurveyImportMapping, OpensWithTheChosenColumnsAndTheWholeRange) {
    TestUserInterface ui;
    auto actualOwner = OpenedMapping(kActualSurveysListing);
    SurveyImportMapping& actual = *actualOwner;
    EXPECT_EQ(MappingRow(actual, 4), (std::vector<std::string>{"MD", "INC", "AZI", "N/A"}));
    EXPECT_TRUE(actual.m_mappingGrid.ColComboList(1).starts_with("|#0;MD|#1;INC"));
    EXPECT_EQ(actual.m_mappingGrid.TextMatrix(0, 52), "52");
    EXPECT_EQ(actual.m_tableGrid.Rows(), 7); // heading, five lines, the empty row
    EXPECT_EQ(actual.m_tableGrid.TextMatrix(2, 1), "100");
    EXPECT_EQ(actual.m_strStartRow, "1");
    EXPECT_EQ(actual.m_strEndRow, "6");

    // Raw listing: a choice outside 1 to 52 (or unmapped) takes its default.
    std::array<int, kImportChoiceCount> choices{4, -1, -1, 0, 53, -7, 5, 6, 7};
    auto rawOwner = OpenedMapping(kRawSurveysListing, 5, choices);
    SurveyImportMapping& raw = *rawOwner;
    // MD on 4 is overwritten by the later GZ default on 4.
    EXPECT_EQ(MappingRow(raw, 8), (std::vector<std::string>{"N/A", "GX", "GY", "GZ", "HX", "HY", "HZ", "N/A"}));
}

TEST(SurveyImportMapping, OneNameStaysOnOneColumnWhetherTheCellHoldsItsNameOrIndex) {
    TestUserInterface ui;
    auto mOwner = OpenedMapping(kActualSurveysListing);
    SurveyImportMapping& m = *mOwner;
    m.m_mappingGrid.SetTextMatrix(1, 4, "0"); // the drop-down's index of "MD"
    m.OnMappingCellChanged(1, 4);
    EXPECT_EQ(MappingRow(m, 4), (std::vector<std::string>{"N/A", "INC", "AZI", "0"}));
    m.m_mappingGrid.SetTextMatrix(1, 5, "INC");
    m.OnMappingCellChanged(1, 5);
    EXPECT_EQ(m.m_mappingGrid.TextMatrix(1, 2), "N/A");

    // Import accepts names and indexes alike.
    m.m_mappingGrid.SetTextMatrix(1, 3, "2");
    ASSERT_TRUE(m.OnImport());
    EXPECT_EQ(m.m_columns[kImportMd], 4);
    EXPECT_EQ(m.m_columns[kImportInc], 5);
    EXPECT_EQ(m.m_columns[kImportAzi], 3);
    for (int i = kImportGx; i <= kImportHz; ++i)
        EXPECT_EQ(m.m_columns[i], -1);
}

TEST(SurveyImportMapping, RefusesAnEmptyOrReversedRangeAndMissingColumns) {
    struct Case {
        const char* start;
        const char* end;
        bool dropAzi;
        bool accepted;
    };
    const Case cases[] = {
        {"5", "5", false, false}, // no row after the start
        {"5", "3", false, false}, // reversed
        {"2", "5", true, false},  // AZI not chosen
        {"2", "5", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start) + "-" + c.end);
        TestUserInterface ui;
        auto mOwner = OpenedMapping(kActualSurveysListing);
        SurveyImportMapping& m = *mOwner;
        m.OnStartRowChange(c.start);
        m.OnEndRowChange(c.end);
        if (c.dropAzi)
            m.m_mappingGrid.SetTextMatrix(1, 3, "N/A");
        if (!c.accepted)
            ui.ExpectMessage("Error: One or more survey columns not selected, end row must be greater than start row");
        EXPECT_EQ(m.OnImport(), c.accepted);
        EXPECT_EQ(m.m_bImported, c.accepted);
        if (c.accepted) {
            EXPECT_EQ(m.m_nStartRow, 2);
            EXPECT_EQ(m.m_nEndRow, 5);
        }
    }
}

TEST(SurveyImportMapping, RowFieldsTakeOnlyNumbersAndShadeTheRange) {
    TestUserInterface ui;
    auto mOwner = OpenedMapping(kActualSurveysListing);
    SurveyImportMapping& m = *mOwner;
    EXPECT_EQ(m.OnStartRowChange("2"), "2");
    EXPECT_EQ(m.OnStartRowChange("1a"), "2"); // the old text comes back
    EXPECT_EQ(m.OnStartRowChange(""), "");    // emptied while typing
    EXPECT_EQ(m.OnStartRowChange("3"), "3");
    EXPECT_EQ(m.OnEndRowChange("4"), "4");
    for (int r = 1; r < m.m_tableGrid.Rows(); ++r)
        EXPECT_EQ(m.m_tableGrid.CellBackColorAt(r, 2), r >= 3 && r <= 4 ? kGridDefaultColor : kGridReadOnlyColor) << r;
    // Reversed rows are shaded as a range all the same.
    m.OnStartRowChange("5");
    m.OnEndRowChange("3");
    EXPECT_EQ(m.m_tableGrid.CellBackColorAt(3, 1), kGridDefaultColor);
    EXPECT_EQ(m.m_tableGrid.CellBackColorAt(6, 1), kGridReadOnlyColor);
}

TEST(SurveyImportMapping, ARangeLongerThanTheListingIsRefused) {
    TestUserInterface ui;
    auto mOwner = OpenedMapping(kActualSurveysListing, kMaxSurveyRows + 1);
    SurveyImportMapping& m = *mOwner;
    ui.ExpectMessage("Maximum 5000 surveys, try reducing the amount of data being pasted");
    EXPECT_FALSE(m.OnImport());
    m.OnStartRowChange("3"); // 4,999 rows and the empty one
    EXPECT_TRUE(m.OnImport());
}

// ---- the command ----

class SurveyImportCommand : public ::testing::Test {
protected:
    TestUserInterface ui;
    ProjectDocument doc;
    SurveysPageRules rules{doc};
    SurveysPageData& page = doc.m_surveysPage;
    GridModel& grid = doc.m_surveysPage.m_surveyGrid;

    // The dialog as the user fills it: a start row (and an end row), then
    // Import (or Cancel).
    SurveyImportDialog Dialog(const std::string& startRow, bool cancel = false, const std::string& endRow = "") {
        return [startRow, cancel, endRow](SurveyImportMapping& m) {
            if (cancel) {
                m.OnCancelButton();
                return;
            }
            if (!startRow.empty())
                m.OnStartRowChange(startRow);
            if (!endRow.empty())
                m.OnEndRowChange(endRow);
            EXPECT_TRUE(m.OnImport());
        };
    }
    // A comma-delimited file of `lines` in the scratch folder, chosen in the Open dialog.
    void ChooseCommaFile(const std::string& lines) {
        WriteWholeFile(folder.File("survey.csv"), lines);
        ui.ExpectOpenFileName(folder.File("survey.csv"), 3);
    }
    std::vector<std::string> Column(int col) const {
        std::vector<std::string> texts;
        for (int r = 1; r < grid.Rows(); ++r)
            texts.push_back(grid.TextMatrix(r, col));
        return texts;
    }
    ScratchFolder folder;

    struct Snapshot {
        std::vector<std::string> grid;
        SurveyTable actual, raw;
        std::vector<std::string> references;
        std::array<int, 10> choices;
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot Take() const {
        Snapshot s{{},
                   page.m_actualSurveys,
                   page.m_rawSurveys,
                   {page.m_strTotalFieldRef, page.m_strDipRef, page.m_strDeclination, page.m_strGridConvergence,
                    page.m_strVsAzimuth, page.m_strTotalAzimuthCorrection},
                   doc.m_nImportColumns};
        for (int r = 0; r < grid.Rows(); ++r)
            for (int c = 0; c < grid.Cols(); ++c)
                s.grid.push_back(grid.TextMatrix(r, c));
        return s;
    }
    bool LastRowBlank() const {
        for (int c = 1; c < grid.Cols(); ++c)
            if (!grid.TextMatrix(grid.Rows() - 1, c).empty())
                return false;
        return true;
    }
};

TEST_F(SurveyImportCommand, IscwsaOneAsCommaDelimitedFromRowThreeInMetres) {
    doc.m_nLengthUnit = 3;
    ui.ExpectOpenFileName(FixturePath("surveys/iscwsa1_survey.csv"), 3);
    ui.ExpectMessage(kSurveyImportOverwriteWarning, IDOK);
    ImportSurveyFile(doc, Dialog("3"));
    // 268 stations from the file's row 3 on, then the file's empty row.
    ASSERT_EQ(grid.Rows(), 270);
    EXPECT_EQ(CAtof(grid.TextMatrix(268, 1)), 8000.0);
    EXPECT_EQ(grid.TextMatrix(268, 4), "3521.06");
    EXPECT_TRUE(LastRowBlank());
    EXPECT_EQ(doc.m_bProjectSaved, 0);
    EXPECT_EQ(doc.m_nImportColumns[9], 3);
    for (int i = kImportGx; i <= kImportHz; ++i)
        EXPECT_EQ(doc.m_nImportColumns[i], -1);
    // The grid is stored into the listing.
    ASSERT_EQ(page.m_actualSurveys.size(), 270u);
    EXPECT_EQ(page.m_actualSurveys[268][4], "3521.06");
}

TEST_F(SurveyImportCommand, RawSccImportSetsReferencesAndRecomputesTheSensors) {
    rules.OnListingChange(kRawSurveysListing);
    doc.m_bProjectSaved = 1;
    ui.ExpectOpenFileName(FixturePath("survey_import/station.scc.txt"), 6);
    ui.ExpectMessage(kSurveyImportOverwriteWarning, IDOK);
    ImportSurveyFile(doc, Dialog(""));
    EXPECT_EQ(page.m_strTotalFieldRef, "48.5");
    EXPECT_EQ(page.m_strDipRef, "72.1");
    EXPECT_EQ(page.m_strGridConvergence, "-1.20000");
    // Tie-on in row 1 (MD with two decimals, in ft), the stations from row 2.
    // 500 m and 1000 m at 0.3048 m a foot: 1640.42 and 3280.84 ft.
    EXPECT_EQ(grid.TextMatrix(1, 1), "1640.42");
    EXPECT_EQ(grid.TextMatrix(1, 20), "1640.42");
    EXPECT_EQ(CAtof(grid.TextMatrix(2, 1)), 3280.84);
    // The readings as the reader prepared them (the page rewrites them with its raw decimals).
    EXPECT_EQ(CAtof(grid.TextMatrix(2, 2)), -0.1);
    EXPECT_EQ(CAtof(grid.TextMatrix(2, 7)), 41.0);
    for (int row : {2, 3}) {
        EXPECT_FALSE(grid.TextMatrix(row, 8).empty()) << row;  // inclination from the sensors
        EXPECT_FALSE(grid.TextMatrix(row, 9).empty()) << row;  // azimuth from the sensors
        EXPECT_FALSE(grid.TextMatrix(row, 20).empty()) << row; // and the wellpath from them
    }
    EXPECT_TRUE(LastRowBlank());
    EXPECT_EQ(doc.m_bProjectSaved, 0);
    EXPECT_EQ(doc.m_nImportColumns[kImportInc], -1);
    EXPECT_EQ(doc.m_nImportColumns[kImportAzi], -1);
    EXPECT_EQ(page.m_rawSurveys.size(), static_cast<size_t>(grid.Rows()));
}

TEST_F(SurveyImportCommand, CancelOrARefusedFileChangesNothing) {
    rules.OnListingChange(kRawSurveysListing);
    grid.SetTextMatrix(1, 1, "100");
    rules.StoreGridToListing();
    doc.m_bProjectSaved = 1;
    const Snapshot before = Take();
    // Cancel in the dialog: the SCC header's references are not applied either.
    ui.ExpectOpenFileName(FixturePath("survey_import/station.scc.txt"), 6);
    ImportSurveyFile(doc, Dialog("", true));
    EXPECT_TRUE(Take() == before);
    // Cancel at the overwrite warning.
    ui.ExpectOpenFileName(FixturePath("survey_import/station.scc.txt"), 6);
    ui.ExpectMessage(kSurveyImportOverwriteWarning, IDCANCEL);
    ImportSurveyFile(doc, Dialog("2"));
    EXPECT_TRUE(Take() == before);
    // A file the chosen form cannot read.
    ui.ExpectOpenFileName(FixturePath("survey_import/bad_header.scc.txt"), 6);
    ui.ExpectMessage("");
    ImportSurveyFile(doc, Dialog(""));
    EXPECT_TRUE(Take() == before);
    // No file chosen.
    ui.ExpectOpenFileName("");
    ImportSurveyFile(doc, Dialog(""));
    EXPECT_TRUE(Take() == before);
    EXPECT_EQ(doc.m_bProjectSaved, 1);
}

TEST_F(SurveyImportCommand, TheLinesDecideTheSeparatorWhicheverTextFormWasChosen) {
    // "1000 10 45" is a station read in the space form, and in the TAB form
    // the dialog opens on: its values are separated by blanks, not read as
    // one field that is no number.
    WriteWholeFile(folder.File("spaced.txt"), "1000 10 45\n");
    for (int filter : {2, 1}) {
        SCOPED_TRACE(filter);
        ui.ExpectOpenFileName(folder.File("spaced.txt"), filter);
        ui.ExpectMessage(kSurveyImportOverwriteWarning, IDOK);
        ImportSurveyFile(doc, Dialog(""));
        EXPECT_EQ(grid.TextMatrix(2, 1), "1000.00");
        EXPECT_EQ(grid.TextMatrix(2, 2), "10.00");
        EXPECT_EQ(grid.TextMatrix(2, 3), "45.00");
    }
}

// The open dialog starts on "Tab Delimited": a .csv file opened without
// changing the filter is still read comma separated, one value per cell.
TEST_F(SurveyImportCommand, ACsvFileIsCommaSeparatedWhateverFilterWasLeftSelected) {
    WriteWholeFile(folder.File("survey.csv"), "1000,10,45\n2000,20,50\n");
    ui.ExpectOpenFileName(folder.File("survey.csv"), 1);
    ui.ExpectMessage(kSurveyImportOverwriteWarning, IDOK);
    ImportSurveyFile(doc, Dialog(""));
    EXPECT_EQ(grid.TextMatrix(2, 1), "1000.00");
    EXPECT_EQ(grid.TextMatrix(2, 2), "10.00");
    EXPECT_EQ(grid.TextMatrix(2, 3), "45.00");
    EXPECT_EQ(grid.TextMatrix(3, 1), "2000.00");
}

TEST(SurveyFileFormFor, TheExtensionDecidesWhereItNamesOneForm) {
    using F = SurveyFileForm;
    struct Case {
        const char* path;
        F chosen;
        F read;
    };
    const Case cases[] = {
        {"/w/survey.csv", F::TabDelimited, F::CommaDelimited},
        {"/w/SURVEY.CSV", F::NavigatorScc, F::CommaDelimited},
        {"/w/book.xls", F::TabDelimited, F::Excel2003},
        {"/w/book.xlsx", F::Excel2003, F::Excel2007},
        {"/w/log.las", F::CommaDelimited, F::Las},
        {"/w/plain.txt", F::TabDelimited, F::TabDelimited},
        {"/w/plain.txt", F::SpaceDelimited, F::SpaceDelimited},
        {"/w/tool.txt", F::NavigatorScc, F::NavigatorScc},
        {"/w/plain.txt", F::Excel2007, F::TabDelimited},
        {"/w/plain.txt", F::CommaDelimited, F::TabDelimited},
        {"/w/no_extension", F::SpaceDelimited, F::SpaceDelimited},
        {"/w.csv/survey", F::Las, F::Las}, // a dot in a folder name is no extension
        {"/w/survey.dat", F::CommaDelimited, F::CommaDelimited},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SurveyFileFormFor(c.path, c.chosen), c.read) << c.path << " chosen " << static_cast<int>(c.chosen);
}

TEST_F(SurveyImportCommand, AListingStartingBelowTheSurfaceGetsASurfaceStation) {
    // Vertical to 2,000 ft, then building to 40 deg and holding: the file's
    // first station is a station below a surface tie-on row, not the tie-on
    // at TVD 0.
    ChooseCommaFile("MD,Inc,Azi\n2000,0,0\n2500,10,45\n4000,40,46\n12000,40,46\n");
    ui.ExpectMessage(kSurveyImportOverwriteWarning, IDOK);
    ImportSurveyFile(doc, Dialog("2"));
    ASSERT_EQ(grid.Rows(), 7); // headings, surface, four stations, the entry row
    EXPECT_EQ(Column(1), (std::vector<std::string>{"0.00", "2000.00", "2500.00", "4000.00", "12000.00", ""}));
    EXPECT_EQ(Column(2), (std::vector<std::string>{"0.00", "0.00", "10.00", "40.00", "40.00", ""}));
    EXPECT_EQ(Column(3), (std::vector<std::string>{"0.00", "0.00", "45.00", "46.00", "46.00", ""}));
    EXPECT_EQ(Column(4)[0], "0.00");
    EXPECT_EQ(Column(4)[1], "2000.00");
    EXPECT_EQ(Column(4)[2], "2497.47");
    // 2000 + 497.47 + 1343.99 + 8000 cos 40: the 2,000 ft of vertical hole
    // above the first station count.
    EXPECT_EQ(Column(4)[4], "9969.81");
    EXPECT_EQ(page.m_actualSurveys.size(), 7u);
    EXPECT_EQ(page.m_actualSurveys[5][4], "9969.81");

    // A file that starts at MD 0 keeps that row as its tie-on.
    ui.ExpectOpenFileName(FixturePath("survey_import/headed.csv"), 3);
    ui.ExpectMessage(kSurveyImportOverwriteWarning, IDOK);
    ImportSurveyFile(doc, Dialog("2"));
    ASSERT_EQ(grid.Rows(), 5);
    EXPECT_EQ(Column(1), (std::vector<std::string>{"0.00", "1000.00", "2000.00", ""}));
    EXPECT_EQ(grid.TextMatrix(1, 4), "0.00");
}

TEST_F(SurveyImportCommand, RowsThePageWouldNotTakeAreLeftOutAndNamed) {
    // Nine heading lines, then the stations in dialog rows 10 to 16: a depth
    // above the row before, an inclination that is no number and one out of
    // range are left out; the rest close up without holes.
    std::string lines;
    for (int k = 1; k <= 9; ++k)
        lines += "Heading line " + FormatInt(k) + "\n";
    lines += "0,0,0\n2000,0,0\n3000,20,45\n2500,25,45\n4000,abc,45\n6000,-999.25,45\n8000,40,46\n";
    const std::string warning = "Warning: 3 rows of the file not imported (rows 13, 14, 15): a value missing, not a "
                                "number or out of range, or an MD not below the row before\n"
                                "row 13: MD 2500 not below the row before\n"
                                "row 14: INC \"abc\" not a number\n"
                                "row 15: INC \"-999.25\" not a number";

    // Cancel at the overwrite question: nothing changes, nothing is named.
    const Snapshot before = Take();
    ChooseCommaFile(lines);
    ui.ExpectMessage(kSurveyImportOverwriteWarning, IDCANCEL);
    ImportSurveyFile(doc, Dialog("10", false, "16"));
    EXPECT_TRUE(Take() == before);

    ChooseCommaFile(lines);
    ui.ExpectMessage(kSurveyImportOverwriteWarning, IDOK);
    ui.ExpectMessage(warning, IDOK, "Zaveza Dozudavidiz");
    ImportSurveyFile(doc, Dialog("10", false, "16"));
    EXPECT_EQ(Column(1), (std::vector<std::string>{"0.00", "2000.00", "3000.00", "8000.00", ""}));
    EXPECT_EQ(Column(2), (std::vector<std::string>{"0.00", "0.00", "20.00", "40.00", ""}));
    for (int r = 1; r <= 4; ++r)
        EXPECT_FALSE(grid.TextMatrix(r, 4).empty()) << r; // every station computed
    EXPECT_EQ(ui.Shown().back(), "Zaveza Dozudavidiz: " + warning);
}

TEST_F(SurveyImportCommand, RawRowsNeedSixSignedReadingsBelowTheRowBefore) {
    rules.OnListingChange(kRawSurveysListing);
    ChooseCommaFile("1000,-0.1,0.2,0.9,-25,3,41\n"
                    "900,-0.1,0.2,0.9,-25,3,41\n"
                    "1100,-0.1,,0.9,-25,3,41\n"
                    "1200,-0.12,0.21,0.91,-24,3.5,40\n");
    ui.ExpectMessage(kSurveyImportOverwriteWarning, IDOK);
    ui.ExpectMessage("Warning: 2 rows of the file not imported (rows 2, 3): a value missing, not a number or out of "
                     "range, or an MD not below the row before\n"
                     "row 2: MD 900 not below the row before\n"
                     "row 3: GY missing");
    ImportSurveyFile(doc, Dialog("1"));
    ASSERT_EQ(grid.Rows(), 4);
    EXPECT_EQ(CAtof(grid.TextMatrix(1, 1)), 1000.0);
    EXPECT_EQ(CAtof(grid.TextMatrix(2, 1)), 1200.0);
    EXPECT_EQ(CAtof(grid.TextMatrix(2, 5)), -24.0);
}

TEST_F(SurveyImportCommand, ARangeEndingOnAStationStillLeavesABlankEntryRow) {
    // LAS rows have no empty row after them: the default range ends on the
    // last station (the stations below a surface row, the first at 1,000 m,
    // 3,280.84 ft in the project's feet).
    ui.ExpectOpenFileName(FixturePath("survey_import/survey.las"), 7);
    ui.ExpectMessage(kSurveyImportOverwriteWarning, IDOK);
    ImportSurveyFile(doc, Dialog(""));
    ASSERT_EQ(grid.Rows(), 5);
    EXPECT_EQ(CAtof(grid.TextMatrix(1, 1)), 0.0);
    EXPECT_EQ(grid.TextMatrix(2, 1), "3280.84");
    EXPECT_EQ(CAtof(grid.TextMatrix(3, 2)), 12.5);
    EXPECT_FALSE(grid.TextMatrix(3, 4).empty());
    EXPECT_TRUE(LastRowBlank());
}

// A range that holds no station is not an import: the engineer is told why,
// and the stations and the project's saved state stay as they were.
TEST_F(SurveyImportCommand, ARangeThatHoldsNothingSaysSoAndChangesNothing) {
    const std::string blank = "they hold no values in the chosen columns (blank lines, rows past the end of the file "
                              "or columns the rows do not have)";
    const struct {
        const char* what;
        const char* lines;
        const char* start;
        const char* end;
        std::string message;
    } cases[] = {
        {"rows past the end of the file", "0,0,0\n1000,10,45\n", "10", "12",
         "Nothing imported from rows 10 to 12 of the file: " + blank + ". The surveys are unchanged."},
        {"blank lines", "\n , ,\n\n1000,10,45\n", "1", "3",
         "Nothing imported from rows 1 to 3 of the file: " + blank + ". The surveys are unchanged."},
        {"depths without inclination and azimuth", "1000\n2000\n", "1", "2",
         "Nothing imported from rows 1 to 2 of the file: rows 1, 2 have a value missing, not a number or out of "
         "range, or an MD not below the row before, and the others are blank. The surveys are unchanged.\n"
         "row 1: INC missing\nrow 2: INC missing"},
    };
    page.m_actualSurveys = {{"", "MD", "Inc", "Azi"}, {"1", "0", "0", "0"}, {"2", "500", "5", "90"}};
    doc.m_bProjectSaved = 1;
    const Snapshot before = Take();
    for (const auto& c : cases) {
        ChooseCommaFile(c.lines);
        ui.ExpectMessage(c.message);
        ImportSurveyFile(doc, Dialog(c.start, false, c.end));
        EXPECT_TRUE(Take() == before) << c.what;
        EXPECT_EQ(doc.m_bProjectSaved, 1) << c.what;
    }
}

// The well geometry's TVDs follow an imported survey at once, so a project
// saved straight after the import holds them and opens and saves again to the
// same bytes.
TEST_F(SurveyImportCommand, ImportThenSaveHoldsTheGeometryTvds) {
    // A casing to 5,000 ft and two open-hole sections typed before any survey:
    // their TVDs are blank until the surveys come.
    auto started = StartedDocument();
    ProjectDocument& project = *started;
    GridModel& geometry = project.m_drillStringPage.m_wellGeometryGrid;
    const char* rows[][4] = {{"1", "5000", "8.835", "9.625"}, {"0", "9000", "8.5", "8.5"}, {"0", "12000", "8.5", "8.5"}};
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 4; ++k)
            TypeWellGeometryCell(project, r + 1, k == 0 ? kGeometryColType : k == 1 ? kGeometryColMd : k + 2,
                                 rows[r][k]);
    for (int r = 1; r <= 3; ++r)
        ASSERT_EQ(geometry.TextMatrix(r, kGeometryColTvd), "") << "row " << r;

    // Build from 0 to 60 degrees over the first 1,000 ft, then a 60-degree
    // tangent. Minimum curvature over the build: dogleg 60 deg = pi/3 rad,
    // ratio factor 2 / (pi/3) x tan(30 deg) = 1.1026578, TVD = 1000 / 2 x
    // (cos 0 + cos 60) x 1.1026578 = 826.993; the tangent adds half its length.
    WriteWholeFile(folder.File("build.csv"), "0,0,0\n1000,60,45\n13000,60,45\n");
    ui.ExpectOpenFileName(folder.File("build.csv"), 3);
    ui.ExpectMessage(kSurveyImportOverwriteWarning, IDOK);
    ImportSurveyFile(project, Dialog("1", false, "3"));
    // The listing keeps its TVDs to 0.01 ft (826.99), which the geometry
    // interpolates between: within 0.005 ft of the exact values.
    const double expected[] = {2826.993, 4826.993, 6326.993}; // 826.993 + 4000, 8000, 11000 / 2
    for (int r = 1; r <= 3; ++r)
        EXPECT_NEAR(CAtof(geometry.TextMatrix(r, kGeometryColTvd)), expected[r - 1], 0.005) << "row " << r;

    project.m_strProjectPath = folder.File("imported.peng");
    ASSERT_TRUE(SaveProjectFile(project));
    const std::string saved = ReadWholeFile(project.m_strProjectPath);
    auto reopenedDocument = StartedDocument();
    ProjectDocument& reopened = *reopenedDocument;
    ui.ExpectOpenFileName(project.m_strProjectPath);
    ASSERT_TRUE(OpenProject(reopened));
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(reopened.m_drillStringPage.m_wellGeometryGrid.TextMatrix(r, kGeometryColTvd),
                  geometry.TextMatrix(r, kGeometryColTvd));
    reopened.m_strProjectPath = folder.File("again.peng");
    ASSERT_TRUE(SaveProjectFile(reopened));
    const std::string again = ReadWholeFile(reopened.m_strProjectPath);
    size_t at = 0;
    while (at < saved.size() && at < again.size() && saved[at] == again[at])
        ++at;
    EXPECT_TRUE(at == saved.size() && at == again.size())
        << "open then save differs from byte " << at << ": " << ::testing::PrintToString(saved.substr(at > 60 ? at - 60 : 0, 120))
        << " against " << ::testing::PrintToString(again.substr(at > 60 ? at - 60 : 0, 120));
}

namespace {

// A horizontal well of 100 stations one course apart (30 m or 100 ft):
// vertical for 20 courses, a build of 3 degrees a course at azimuth 215 to
// 90 degrees at course 50, then held horizontal to course 99. The tie-on is
// the surface (MD, inclination and azimuth 0).
std::vector<std::array<std::string, 3>> BuildAndHoldToHorizontal(int course) {
    std::vector<std::array<std::string, 3>> stations;
    for (int k = 0; k < 100; ++k) {
        const int inclination = k <= 20 ? 0 : k >= 50 ? 90 : 3 * (k - 20);
        stations.push_back({std::to_string(k * course), std::to_string(inclination), k == 0 ? "0" : "215"});
    }
    return stations;
}

// TVD, north, east and VS (columns 4 to 7) of every row, as the page shows them.
std::vector<std::string> ShownPositions(const ProjectDocument& doc) {
    const GridModel& grid = doc.m_surveysPage.m_surveyGrid;
    std::vector<std::string> cells;
    for (int r = 1; r < grid.Rows(); ++r)
        for (int c = 4; c <= 7; ++c)
            cells.push_back(std::to_string(r) + "/" + std::to_string(c) + " " + grid.TextMatrix(r, c));
    return cells;
}

} // namespace

// The same listing typed station by station on the surveys page (each cell
// through the page's after-edit rule) and imported from a file gives the same
// TVD, north, east and VS at every station, in metres and in feet; saved
// right after typing and reopened, the same again. A station typed below the
// others is stepped from the full-precision position of the one above, not
// from the two decimals its cells show, which drifted by centimetres over a
// hundred stations.
//
// Checked by hand against the circular arc that minimum curvature follows
// exactly (Bourgoyne et al., Applied Drilling Engineering, ch. 8): a build of
// 3 degrees per course c has the radius R = c / (3 pi / 180) (572.9578 m for
// 30 m, 1909.8593 ft for 100 ft); at the end of the build TVD = 20 c + R and
// the horizontal departure is R; at TD the departure is R + 49 c, along
// azimuth 215 (north = departure x cos 215, east = departure x sin 215), and
// the vertical section on azimuth 215 is the departure.
TEST_F(SurveyImportCommand, ATypedListingGivesThePositionsOfTheSameListingImported) {
    struct Case {
        const char* unit;
        int lengthUnit, course;
        double endOfBuildTvd, endOfBuildDeparture, tdDeparture;
    } cases[] = {
        {"m", 3, 30, 600.0 + 572.9578, 572.9578, 572.9578 + 1470.0},
        {"ft", 1, 100, 2000.0 + 1909.8593, 1909.8593, 1909.8593 + 4900.0},
    };
    const double cos215 = -0.8191520443, sin215 = -0.5735764364;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        const auto stations = BuildAndHoldToHorizontal(c.course);
        const auto prepared = [&c]() {
            auto doc = StartedDocument();
            ChangeLengthUnit(*doc, c.lengthUnit);
            SurveysPageRules(*doc).OnFieldChange(SurveyPageField::VsAzimuth, "215");
            return doc;
        };

        auto typedDocument = prepared();
        ProjectDocument& typed = *typedDocument;
        SurveysPageRules typing(typed);
        GridModel& typedGrid = typed.m_surveysPage.m_surveyGrid;
        for (size_t k = 0; k < stations.size(); ++k)
            for (int col = 1; col <= 3; ++col) {
                const int row = static_cast<int>(k) + 1;
                typedGrid.Select(row, col);
                typedGrid.SetTextMatrix(row, col, stations[k][static_cast<size_t>(col - 1)]);
                typing.OnGridCellChanged(row, col);
                typing.OnGridAfterEdit(row, col);
            }

        auto importedDocument = prepared();
        ProjectDocument& imported = *importedDocument;
        std::string lines;
        for (const auto& s : stations)
            lines += s[0] + "," + s[1] + "," + s[2] + "\n";
        WriteWholeFile(folder.File("well.csv"), lines);
        ui.ExpectOpenFileName(folder.File("well.csv"), 3);
        ui.ExpectMessage(kSurveyImportOverwriteWarning, IDOK);
        ImportSurveyFile(imported, Dialog("1", false, "100"));

        const GridModel& grid = imported.m_surveysPage.m_surveyGrid;
        ASSERT_EQ(grid.Rows(), 102); // headings, 100 stations, the entry row
        ASSERT_EQ(typedGrid.Rows(), 102);
        EXPECT_EQ(ShownPositions(typed), ShownPositions(imported));
        // The stored listings too, from the tie-on (row 0 holds no station).
        const SurveyTable& typedListing = typed.m_surveysPage.m_actualSurveys;
        const SurveyTable& importedListing = imported.m_surveysPage.m_actualSurveys;
        ASSERT_EQ(typedListing.size(), importedListing.size());
        for (size_t r = 1; r < typedListing.size(); ++r)
            EXPECT_EQ(typedListing[r], importedListing[r]) << "stored row " << r;

        const auto at = [&grid](int row, int col) { return CAtof(grid.TextMatrix(row, col)); };
        EXPECT_NEAR(at(51, 4), c.endOfBuildTvd, 0.006);
        EXPECT_NEAR(at(51, 5), c.endOfBuildDeparture * cos215, 0.006);
        EXPECT_NEAR(at(51, 6), c.endOfBuildDeparture * sin215, 0.006);
        EXPECT_NEAR(at(51, 7), c.endOfBuildDeparture, 0.006);
        EXPECT_NEAR(at(100, 4), c.endOfBuildTvd, 0.006);
        EXPECT_NEAR(at(100, 5), c.tdDeparture * cos215, 0.006);
        EXPECT_NEAR(at(100, 6), c.tdDeparture * sin215, 0.006);
        EXPECT_NEAR(at(100, 7), c.tdDeparture, 0.006);

        typed.m_strProjectPath = folder.File(std::string("typed_") + c.unit + ".peng");
        ASSERT_TRUE(SaveProjectFile(typed));
        auto reopenedDocument = StartedDocument();
        ui.ExpectOpenFileName(typed.m_strProjectPath);
        ASSERT_TRUE(OpenProject(*reopenedDocument));
        EXPECT_EQ(ShownPositions(*reopenedDocument), ShownPositions(imported));
    }
}

// An MD deeper than any well (100,000 ft) is out of range like a typed one:
// its row is left out and named with the others, never written as a station
// without a depth.
TEST_F(SurveyImportCommand, AnMdDeeperThanAnyWellLeavesItsRowOutAndNamed) {
    ChooseCommaFile("0,0,0\n2000,0,0\n99000,30,45\n100001,35,45\n");
    ui.ExpectMessage(kSurveyImportOverwriteWarning, IDOK);
    ui.ExpectMessage("Warning: 1 rows of the file not imported (rows 4): a value missing, not a number or out of "
                     "range, or an MD not below the row before\n"
                     "row 4: MD 100001 deeper than any well (at most 100,000 ft, 30,480 m)");
    ImportSurveyFile(doc, Dialog("1"));
    EXPECT_EQ(Column(1), (std::vector<std::string>{"0.00", "2000.00", "99000.00", ""}));
}

// A value the page cannot keep that the import itself wrote (the SCC header's
// tie-on inclination of 400 degrees) is emptied and named, cell by cell.
TEST_F(SurveyImportCommand, EveryCellTheImportEmptiesIsNamed) {
    rules.OnListingChange(kRawSurveysListing);
    const std::string scc = ReadWholeFile(FixturePath("survey_import/station.scc.txt"));
    const std::string header = "48.5 72.1 3.5 0 1.2 10 20 500 500 2.5 45 15 30";
    ASSERT_EQ(scc.rfind(header, 0), 0u);
    WriteWholeFile(folder.File("bad_tie_on.txt"), "48.5 72.1 3.5 0 1.2 10 20 500 500 400 45 15 30" +
                                                      scc.substr(header.size()));
    ui.ExpectOpenFileName(folder.File("bad_tie_on.txt"), 6);
    ui.ExpectMessage(kSurveyImportOverwriteWarning, IDOK);
    std::string heading = grid.TextMatrix(0, 8);
    heading.erase(0, heading.find_first_not_of(' '));
    heading.erase(heading.find_last_not_of(' ') + 1);
    ui.ExpectMessage("Warning: Imported values not kept, their cells left empty:\n" + heading +
                     ", row 1 (\"400\"): more than 180 degrees");
    ImportSurveyFile(doc, Dialog(""));
    EXPECT_EQ(grid.TextMatrix(1, 8), "");
    EXPECT_EQ(grid.TextMatrix(1, 1), "1640.42"); // the rest of the tie-on stands
}

// One offshore listing of 14 stations (metres) as contractors send it: fixed
// width under a heading block, TABs, a spreadsheet's CSV with quoted
// thousands separators, semicolons with decimal commas, and LAS 2.0 plain
// and wrapped (make_text_forms.py). Every form imports every station, and
// the TD stands where minimum curvature worked independently puts it (TVD
// 2,138.6304 m, N -115.3126 m, E 881.8082 m at 2,395 m MD). The LAS files
// name their depths in metres, so a project in feet gets them converted.
TEST_F(SurveyImportCommand, EveryFormOfAContractorsListingImportsEveryStation) {
    const struct {
        const char* fixture;
        int filter;
        int lengthUnit;
        const char* startRow;
    } cases[] = {
        {"survey_fixed.txt", 2, 3, "6"}, // Space delimited
        {"survey_fixed.txt", 1, 3, "6"}, // the dialog's first entry, TAB, left selected
        {"survey_tabs.txt", 1, 3, "2"},   {"survey_quoted.csv", 3, 3, "2"}, {"survey_semicolon.csv", 3, 3, "2"},
        {"survey_plain.las", 7, 3, ""}, // the headings row is passed over by itself
        {"survey_wrapped.las", 7, 3, ""}, {"survey_plain.las", 7, 1, ""},   {"survey_wrapped.las", 7, 2, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.fixture) + " filter " + std::to_string(c.filter) + " unit " +
                     std::to_string(c.lengthUnit));
        doc.m_nLengthUnit = c.lengthUnit;
        doc.m_nImportColumns = {1, 2, 3, -1, -1, -1, -1, -1, -1, 1};
        const double feet = c.lengthUnit == 1 ? 1 / 0.3048 : c.lengthUnit == 2 ? 3937.0 / 1200.0 : 1.0;
        ui.ExpectOpenFileName(FixturePath("survey_import/" + std::string(c.fixture)), c.filter);
        ui.ExpectMessage(kSurveyImportOverwriteWarning, IDOK);
        ImportSurveyFile(doc, Dialog(c.startRow));
        EXPECT_EQ(ui.Pending(), 0u);
        ASSERT_EQ(grid.Rows(), 16); // 14 stations, the entry row below them, the heading
        EXPECT_TRUE(LastRowBlank());
        EXPECT_NEAR(CAtof(grid.TextMatrix(8, 1)), 1026.56 * feet, 0.005);
        EXPECT_NEAR(CAtof(grid.TextMatrix(8, 2)), 19.45, 1e-9);
        EXPECT_NEAR(CAtof(grid.TextMatrix(14, 1)), 2395.0 * feet, 0.005);
        EXPECT_NEAR(CAtof(grid.TextMatrix(14, 4)), 2138.6304 * feet, 0.01);
        EXPECT_NEAR(CAtof(grid.TextMatrix(14, 5)), -115.3126 * feet, 0.01);
        EXPECT_NEAR(CAtof(grid.TextMatrix(14, 6)), 881.8082 * feet, 0.01);
    }
}

// Left at the first row, a fixed-width file's heading block is named line by
// line with its reason, in one message, and the stations all come in.
TEST_F(SurveyImportCommand, EveryLineNotTakenIsNamedWithItsReason) {
    doc.m_nLengthUnit = 3;
    ui.ExpectOpenFileName(FixturePath("survey_import/survey_fixed.txt"), 2);
    ui.ExpectMessage(kSurveyImportOverwriteWarning, IDOK);
    ui.ExpectMessage("Warning: 4 rows of the file not imported (rows 1, 2, 4, 5): a value missing, not a number or "
                     "out of range, or an MD not below the row before\n"
                     "row 1: MD \"SURVEY\" not a number\n"
                     "row 2: MD \"Calculation:\" not a number\n"
                     "row 4: MD \"MD\" not a number\n"
                     "row 5: MD \"(m)\" not a number");
    ImportSurveyFile(doc, Dialog("1"));
    EXPECT_EQ(grid.Rows(), 16);

    // A line missing its inclination keeps its azimuth under the azimuth
    // column and is named, not read with the azimuth as inclination.
    WriteWholeFile(folder.File("short.txt"), "      MD     Inc     Azi     TVD\n"
                                             "    0.00    0.00    0.00    0.00\n"
                                             " 1000.00   10.00   45.00  995.00\n"
                                             " 1100.00           46.00 1093.00\n"
                                             " 1200.00   12.00   47.00 1190.00\n"
                                             "     1300.00   13.00        1280.00\n"
                                             " 1400.00   14.00   48.00 1375.00\n");
    ui.ExpectOpenFileName(folder.File("short.txt"), 2);
    ui.ExpectMessage(kSurveyImportOverwriteWarning, IDOK);
    ui.ExpectMessage("Warning: 2 rows of the file not imported (rows 4, 6): a value missing, not a number or out of "
                     "range, or an MD not below the row before\n"
                     "row 4: INC missing\n"
                     "row 6: its values do not stand under the file's columns (a value missing in the line)");
    ImportSurveyFile(doc, Dialog("2"));
    EXPECT_EQ(Column(1), (std::vector<std::string>{"0.00", "1000.00", "1200.00", "1400.00", ""}));
}

// A file of which most rows cannot be taken is refused before the listing
// is touched: the few rows left would replace the listing with a fragment.
TEST_F(SurveyImportCommand, AFileOfWhichMostRowsAreNotTakenIsRefused) {
    page.m_actualSurveys = {{"", "MD", "Inc", "Azi"}, {"1", "0", "0", "0"}, {"2", "500", "5", "90"}};
    doc.m_bProjectSaved = 1;
    const Snapshot before = Take();
    ChooseCommaFile("0,0,0\n1000,10,45\n1100|11|46\n1200|12|47\n1300|13|48\n");
    ui.ExpectMessage("Error: 3 of the 5 rows of the chosen range that hold values cannot be taken; the file is not "
                     "imported and the surveys are unchanged. Check the columns and rows chosen, and the file's form.\n"
                     "row 3: MD \"1100|11|46\" not a number\n"
                     "row 4: MD \"1200|12|47\" not a number\n"
                     "row 5: MD \"1300|13|48\" not a number");
    ImportSurveyFile(doc, Dialog("1"));
    EXPECT_TRUE(Take() == before);
    EXPECT_EQ(doc.m_bProjectSaved, 1);
}

// A LAS depth curve without a unit, or an angle not in degrees, is refused
// by name: its numbers are never taken as those of another unit.
TEST_F(SurveyImportCommand, ALasCurveOfAnUnknownUnitIsRefusedByName) {
    const struct {
        const char* curves;
        const char* message;
    } cases[] = {
        {" DEPT.   : depth\n INCL.DEG :\n AZIM.DEG :\n",
         "Error: The survey file is not imported:\nthe curve DEPT has no unit: its depths cannot be taken as MD"},
        {" DEPT.S  : time\n INCL.DEG :\n AZIM.DEG :\n",
         "Error: The survey file is not imported:\nthe curve DEPT (S) is in a unit the import does not know: its "
         "depths cannot be taken as MD"},
        {" DEPT.M  : depth\n INCL.RAD :\n AZIM.DEG :\n",
         "Error: The survey file is not imported:\nthe curve INCL (RAD) is not in degrees: it cannot be taken as INC"},
    };
    page.m_actualSurveys = {{"", "MD", "Inc", "Azi"}, {"1", "0", "0", "0"}, {"2", "500", "5", "90"}};
    const Snapshot before = Take();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.curves);
        WriteWholeFile(folder.File("curves.las"),
                       std::string("~V\n VERS. 2.0 :\n WRAP. NO :\n~C\n") + c.curves + "~A\n0 0 0\n1000 10 45\n");
        ui.ExpectOpenFileName(folder.File("curves.las"), 7);
        ui.ExpectMessage(c.message);
        ImportSurveyFile(doc, Dialog(""));
        EXPECT_TRUE(Take() == before);
    }
}
