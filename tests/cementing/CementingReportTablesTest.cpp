/*
 * Tests of the table texts that GatherReportTables collects from a project document for the
 * cementing report. The tests type into the document's grids, page fields and unit codes, call
 * Gather, then look a table up by its heading and compare its cells. Gather recalculates the
 * page's volume tables before it collects, since those grids otherwise still hold the result of
 * the previous recalculation. The starting point is the shared fixture well with two hole
 * sections, one casing row and four schedule rows, and the tests overwrite parts of it.
 */
#include "cementing/CementingReportTables.h"

#include "document/ProjectDocument.h"
#include "input/CementingPageRules.h"
#include "platform/grid/GridModel.h"
#include "tests/cementing/CementingFixtureWell.h"
#include "tests/engines/hydraulics/CementJobGrids.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Row = std::vector<std::string>;

// Googletest builds a new fixture object for each test, so a grid or unit code changed in one test
// does not reach the next.
class CementingReportTablesTest : public ::testing::Test {
protected:
    ProjectDocument doc;
    // Reused by successive Gather calls within a test: a reference got from Table shows the newer
    // texts, or may dangle into replaced rows, once Gather runs again.
    CementingReportTableTexts tables;

    void SetUp() override { EnterCementingFixtureWell(doc); }

    // Call this after the last change to the document and before Table. The order inside matters
    // too: collecting first would pick up volume tables that do not yet reflect the change.
    void Gather() {
        CementingPageRules(doc).UpdateVolumeTables();
        GatherReportTables(doc, tables);
    }
    // Finds the table by heading, relying on kCementingReportTables and the gathered texts sharing
    // one index.
    const TextRows& Table(const std::string& heading) const {
        for (size_t k = 0; k < kCementingReportTables.size(); ++k)
            if (heading == kCementingReportTables[k].heading)
                return tables[k];
        // An unknown heading is recorded as a failure but does not stop the test, as googletest's
        // fatal assertions need a function returning void. The first table is returned so that the
        // reference stays valid.
        ADD_FAILURE() << heading;
        return tables[0];
    }
};

TEST_F(CementingReportTablesTest, TheNineTablesInTheReportsOrder) {
    const char* headings[] = {"Casing String",        "Casing String Volumes", "Well Geometry",
                              "Well Volumes",         "Cementing Parameters",  "Circulation Times",
                              "Cementing Volumes",    "Pumping Schedule",      "Inner String"};
    // Two tables have more than one heading row: the string volumes with group titles, headings
    // and units, and the parameters with names and units.
    const int headerRows[] = {1, 3, 1, 1, 2, 1, 1, 1, 1};
    for (size_t k = 0; k < kCementingReportTables.size(); ++k) {
        EXPECT_STREQ(kCementingReportTables[k].heading, headings[k]);
        EXPECT_EQ(kCementingReportTables[k].headerRows, headerRows[k]) << headings[k];
    }
    // Whatever the tables held before is replaced.
    tables.fill(TextRows{{"stale"}});
    Gather();
    for (const TextRows& table : tables) {
        ASSERT_FALSE(table.empty());
        // Rows appended behind the old ones would leave "stale" in front, so looking at the first
        // row is enough to tell replacing from appending.
        EXPECT_NE(table[0], Row{"stale"});
    }
}

// The table lists the string the cement job pumps down: every row that
// holds a component (OD, ID, weight and length), with or without a
// description, and no other.
TEST_F(CementingReportTablesTest, CasingStringListsTheJobsComponentsWithoutTypeOrNonMagnetic) {
    GridModel& string = doc.m_drillStringPage.m_drillStringGrid;
    // A row typed on the page but without a length, a joint without a
    // description, and one without its weight.
    CementJobRow(string, 2, {"Float collar", "7", "6.276", "", "", "26", "Collar", ""});
    CementJobRow(string, 3, {"", "7", "6.276", "", "", "26", "", "40"});
    CementJobRow(string, 4, {"Pup joint", "7", "6.276", "", "", "", "", "10"});
    // The number cells are set by hand. Row 2 drops out for want of a length, and the 40 ft joint
    // still prints as "3": the report takes over the grid's numbers and does not count anew.
    string.SetTextMatrix(1, 0, "1");
    string.SetTextMatrix(3, 0, "3");
    // A mark in column 10 must not reach the report; the expected rows end after nine cells.
    string.SetTextMatrix(1, 10, "1");
    Gather();
    const TextRows& table = Table("Casing String");
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[0], (Row{"#", "Description", "OD (in)", "ID (in)", "TJ OD (in)", "TJ ID (in)", "Weight (lb/ft)",
                             "Length (ft)", "Total Length (ft)"}));
    // The "10" that the fixture types between weight and length is missing here, while the
    // remaining cells come through exactly as typed.
    EXPECT_EQ(table[1], (Row{"1", "Casing", "7", "6.276", "7", "6.276", "26", "8000", ""}));
    EXPECT_EQ(table[2], (Row{"3", "", "7", "6.276", "", "", "26", "40", ""}));
}

TEST_F(CementingReportTablesTest, WellGeometryPutsOdBeforeIdAndNamesTheTypes) {
    GridModel& well = doc.m_drillStringPage.m_wellGeometryGrid;
    struct Case {
        std::string typed;
        std::string printed;
    };
    // Codes 0, 1, 3 and 5 print as names and the other entries as typed. 3.5 is there to show that
    // a code is not cut to a whole number, which would make it 3 and print "Air Gap".
    const Case cases[] = {{"0", "Open Hole"}, {"1", "Casing"},  {"3", "Air Gap"}, {"5", "Riser"},
                          {"6", "6"},         {"3.5", "3.5"},   {"Liner", "Liner"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The grid takes the ID before the OD, 8.835 then 9.625, and the report turns them round.
        // Row 2 keeps the fixture's open hole, hence three rows with the heading.
        CementJobRow(well, 1, {c.typed, "3000", "2990", "8.835", "9.625"});
        Gather();
        const TextRows& table = Table("Well Geometry");
        ASSERT_EQ(table.size(), 3u);
        EXPECT_EQ(table[0], (Row{"#", "Type", "MD (ft)", "TVD (ft)", "OD (in)", "ID (in)"}));
        EXPECT_EQ(table[1], (Row{"1", c.printed, "3000", "2990", "9.625", "8.835"}));
    }
    // A section without an MD, or without a type, is left out.
    CementJobRow(well, 3, {"0", "", "", "6", ""});
    CementJobRow(well, 4, {"", "9000", "", "6", ""});
    Gather();
    EXPECT_EQ(Table("Well Geometry").size(), 3u);
}

TEST_F(CementingReportTablesTest, CasingStringVolumesKeepTheGroupTitlesAndAddAUnitsRow) {
    struct Case {
        int volumeUnit, lengthUnit;
        const char* perLength;
        const char* volume;
    };
    // The third case pairs barrels with a length unit other than feet, so the two codes are seen
    // to act independently.
    const Case cases[] = {{1, 1, "(bbl/ft)", "(bbl)"}, {2, 3, "(m^3/m)", "(m^3)"}, {1, 2, "(bbl/UsFt)", "(bbl)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.perLength);
        doc.m_nVolumeUnit = c.volumeUnit;
        doc.m_nLengthUnit = c.lengthUnit;
        Gather();
        const TextRows& table = Table("Casing String Volumes");
        // Two hole sections: eight columns.
        ASSERT_EQ(table.size(), 5u) << "titles, headings, units, the casing, the totals";
        ASSERT_EQ(table[0].size(), 8u);
        const Row& grid0 = table[0];
        // In the titles row just columns 3 and 6 hold text; the others stay empty so that the
        // later rows line up beneath them.
        for (size_t col = 0; col < grid0.size(); ++col)
            EXPECT_EQ(grid0[col].empty(), col != 3 && col != 6) << col;
        EXPECT_EQ(grid0[3], "Capacities & Displacements");
        // rfind with position 0 is a test for a prefix; the rest of the title is left open.
        EXPECT_EQ(grid0[6].rfind("Ann. Cap. ", 0), 0u) << grid0[6];
        EXPECT_EQ(Row(table[1].begin(), table[1].begin() + 6),
                  (Row{"", "Description", "Capacity", "Tot. Capacity", "Displacement", "Tot. Displacement"}));
        // Columns 2 to 5 alternate between a unit per length and a plain volume unit. With two
        // hole sections the two annulus columns have no unit text.
        EXPECT_EQ(table[2], (Row{"", "", c.perLength, c.volume, c.perLength, c.volume, "", ""}));
        EXPECT_EQ(table[3][1], "Casing");
        EXPECT_EQ(table[4][0], "Totals");
    }
}

TEST_F(CementingReportTablesTest, WithOneHoleSectionTheUnitsRowKeepsItsHeadingText) {
    GridModel& well = doc.m_drillStringPage.m_wellGeometryGrid;
    // Two rows leave the heading and one section, and row 1 is then overwritten with the open
    // hole.
    well.SetRows(2);
    CementJobRow(well, 1, {"0", "8100", "", "8.5", ""});
    Gather();
    const TextRows& table = Table("Casing String Volumes");
    ASSERT_GE(table.size(), 3u);
    // Six columns for the string and one for the single hole section; the two sections of the
    // fixture give eight.
    ASSERT_EQ(table[2].size(), 7u);
    EXPECT_EQ(table[2][6], table[1][6]);
    // Without this check two empty cells would also pass as equal.
    EXPECT_FALSE(table[2][6].empty());
}

TEST_F(CementingReportTablesTest, WellVolumesKeepHeadingsSectionsAndTotals) {
    Gather();
    const TextRows& table = Table("Well Volumes");
    // The heading, the two hole sections and the totals.
    ASSERT_EQ(table.size(), 4u);
    EXPECT_EQ(table[0][0], "#");
    EXPECT_EQ(table[0][1], "Description");
    EXPECT_EQ(table[1][0], "1");
    EXPECT_EQ(table[3][0], "Totals");
}

TEST_F(CementingReportTablesTest, CementingParametersHoldThePagesValuesAndMpdOnlyWhenUsed) {
    CementingPageData& page = doc.m_cementingPage;
    // Puts the float 80.5 ft above the casing depth: 8000 - 80.5 = 7919.50, the float depth
    // expected below.
    page.m_strShoeToFloat = "80.5";
    page.m_strCementFlowRate = "420";
    page.m_strStrokeRate = "100.00";
    // The shoe track follows the string's bore: 80.5 ft of 6.276 in,
    // 6.276^2 / 1029.4 x 80.5 = 3.08 bbl, whatever the field held.
    page.m_strShoeTrackCapacity = "3.07";
    page.m_displacementTypeCombo = 1;
    page.m_cementHydModelCombo = 2;
    struct Case {
        double mpd;
        int pressureUnit;
        int innerString;
        size_t columns;
        const char* pressureText;
    };
    // A back pressure of zero or less leaves nine columns; a positive one adds the tenth with its
    // unit. The third case also switches the inner string on, which changes a cell and not the
    // width.
    const Case cases[] = {{0.0, 1, 0, 9, ""}, {-5.0, 1, 0, 9, ""}, {150.0, 1, 1, 10, "(psi)"},
                          {150.0, 2, 0, 10, "(bar)"}, {150.0, 3, 0, 10, "(Kpa)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mpd);
        doc.m_dMpdBackPressure = c.mpd;
        doc.m_nPressureUnit = c.pressureUnit;
        page.m_bInnerString = c.innerString;
        Gather();
        const TextRows& table = Table("Cementing Parameters");
        ASSERT_EQ(table.size(), 3u);
        for (const Row& row : table)
            EXPECT_EQ(row.size(), c.columns);
        Row names{"Csg. Depth",  "Displacement",    "Circ Flow Rate", "Pump Output", "Circ Stk Rate",
                  "Hyd. Model",  "Float Depth",     "Shoe Track Cap.", "Inner String", "MPD Pressure"};
        Row units{"(ft)", "", "(gpm)", "(bbl/stk)", "(Stks/Min)", "", "(ft)", "(bbl)", "", c.pressureText};
        Row values{"8000", "Close Ended", "420",    "0.1", "100.00", "Herschel Buckley", "7919.50", "3.08",
                   c.innerString ? "Yes" : "No", "150.00"};
        // The three lists above are written with ten cells and cut to the width of the case, so
        // "MPD Pressure", its unit and "150.00" drop out together when there are nine columns.
        for (Row* row : {&names, &units, &values})
            row->resize(c.columns);
        EXPECT_EQ(table[0], names);
        EXPECT_EQ(table[1], units);
        EXPECT_EQ(table[2], values);
    }
}

TEST_F(CementingReportTablesTest, ParameterUnitsFollowTheUnitCodes) {
    struct Case {
        int length, volume, flow;
        Row units;
    };
    // The pump output takes the volume unit per stroke whatever the flow code is, and flow code 7
    // prints the same "(gpm)" that the previous test expects.
    const Case cases[] = {
        {2, 2, 2, {"(UsFt)", "", "(lpm)", "(m^3/stk)", "(Stks/Min)", "", "(UsFt)", "(m^3)", ""}},
        {3, 1, 3, {"(m)", "", "(m3/min)", "(bbl/stk)", "(Stks/Min)", "", "(m)", "(bbl)", ""}},
        {1, 1, 4, {"(ft)", "", "(SCFM)", "(bbl/stk)", "(Stks/Min)", "", "(ft)", "(bbl)", ""}},
        {1, 1, 7, {"(ft)", "", "(gpm)", "(bbl/stk)", "(Stks/Min)", "", "(ft)", "(bbl)", ""}},
    };
    for (const Case& c : cases) {
        doc.m_nLengthUnit = c.length;
        doc.m_nVolumeUnit = c.volume;
        doc.m_nFlowUnit = c.flow;
        Gather();
        EXPECT_EQ(Table("Cementing Parameters")[1], c.units);
    }
    // A box with nothing selected prints nothing.
    doc.m_cementingPage.m_displacementTypeCombo = -1;
    // Index 9 gives an empty cell as well, here for the hydraulics model.
    doc.m_cementingPage.m_cementHydModelCombo = 9;
    Gather();
    EXPECT_EQ(Table("Cementing Parameters")[2][1], "");
    EXPECT_EQ(Table("Cementing Parameters")[2][5], "");
}

TEST_F(CementingReportTablesTest, PageTablesAreReadWholeWithTheirHeadings) {
    Gather();
    const TextRows& inner = Table("Inner String");
    ASSERT_GE(inner.size(), 1u) << "the heading row at least, also without an inner string";
    EXPECT_EQ(inner, ReadGridTable(doc.m_cementingPage.m_innerStringGrid));
    EXPECT_EQ(inner[0].size(), 7u);
    const TextRows& schedule = Table("Pumping Schedule");
    // The heading and the four stages of the fixture's schedule.
    ASSERT_EQ(schedule.size(), 5u);
    EXPECT_EQ(schedule[4][1], "Displacement");
    EXPECT_EQ(schedule[0].size(), 15u);
    const TextRows& circulation = Table("Circulation Times");
    EXPECT_EQ(circulation, (ReadGridTable(doc.m_cementingPage.m_volumeTables.m_circulationTable)));
    // A heading and three rows, with the full circulation last.
    ASSERT_EQ(circulation.size(), 4u);
    EXPECT_EQ(circulation[3][0], "Full Circulation");
    EXPECT_EQ(Table("Cementing Volumes"), ReadGridTable(doc.m_cementingPage.m_cementVolumeGrid));
}

} // namespace
