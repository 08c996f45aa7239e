#include "engines/hydraulics/StringGridRows.h"

#include "engines/hydraulics/CCementing.h"
#include "engines/hydraulics/CHydraulics.h"
#include "platform/grid/GridModel.h"
#include "tests/engines/hydraulics/CementJobGrids.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// 9 5/8 in casing (8.835 in ID) to 2,000 ft, 8 1/2 in open hole to 5,000 ft.
void FillStringRowsWell(GridModel& well) {
    CementJobRow(well, 1, {"1", "2000", "", "8.835", "9.625"});
    CementJobRow(well, 2, {"0", "5000", "", "8.5", ""});
}

// One 7 in casing-sized row of component kind `kind` (Description, OD, ID,
// TJ OD, TJ ID, Weight, Component, Length), tool-joint cells empty, with or
// without the page's empty entry row below it.
void FillOneRowString(GridModel& string, int kind, bool entryRow) {
    CementJobRow(string, 1, {"Row of kind " + std::to_string(kind), "7", "6.184", "", "", "29", std::to_string(kind),
                             "3650"});
    if (entryRow)
        string.SetRows(3);
}

} // namespace

// Every kind of component, a casing without tool joints among them, is read
// from a last row with or without the empty entry row below it, by the
// cementing page's capacity table, its cement volumes and the cement job
// alike. By hand, with the string at 5,000 ft: the bore 6.184^2 / 1029.4 =
// 0.0371497 bbl/ft holds 185.7483 bbl; the annulus around a 7 in OD holds
// 2000 x (8.835^2 - 7^2) / 1029.4 + 3000 x (8.5^2 - 7^2) / 1029.4 =
// 124.2126 bbl, around the 6.5 in the bit, hole opener and circulating sub
// are taken at (0.5 in less) 156.9987 bbl.
TEST(StringGridRowsTest, EveryKindIsReadFromTheLastRowWithOrWithoutAnEntryRowBelow) {
    GridModel well(1, 6);
    FillStringRowsWell(well);
    for (int kind = 0; kind < 18; ++kind)
        for (bool entryRow : {false, true}) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << (entryRow ? ", entry row below" : ", last row"));
            GridModel string(1, 11);
            FillOneRowString(string, kind, entryRow);
            EXPECT_TRUE(StringRowHoldsComponent(string, 1));
            EXPECT_EQ(StringLastEntryRow(string), 1);

            const CementVolumeTables tables = CCementing::BuildVolumeTables(string, well, 1, 1, 0, 1,
                                                                            kDisplacementOpenEnded, "5000", "", "");
            EXPECT_NEAR(tables.m_dStringCapacity, 185.7483, 5e-5);
            ASSERT_EQ(tables.m_stringTable.Rows(), 4) << "one component, two heading rows and the totals";
            EXPECT_EQ(tables.m_stringTable.Text(2, 3), "185.7483");

            const bool cutBack = kind <= 2; // Bit, Hole Opener / UR, Circ Sub
            EXPECT_NEAR(CCementing::CalcCementVolumes(string, well, 1, 1, 0, 1, 1, "5000", "0", "5000", "0"),
                        cutBack ? 156.9987 : 124.2126, 5e-5);

            CementJobInputs inputs;
            inputs.m_wellGeometry = &well;
            inputs.m_drillString = &string;
            inputs.m_dStringDepth = 5000.0;
            const CementJobData job = CHydraulics().ReadCementJob(inputs);
            ASSERT_EQ(job.m_string.size(), 1u);
            EXPECT_NEAR(job.m_string[0].m_dCapacity, 0.0371497, 5e-8);
            EXPECT_EQ(job.m_string[0].m_dLength, 5000.0);
        }
}

TEST(StringGridRowsTest, WhatARowNeedsToBeReadAsAComponentOrASection) {
    const struct {
        const char* name;
        std::vector<std::string> cells;
        bool component;
    } strings[] = {
        {"drill pipe with its tool joints", {"DP", "5", "4.276", "6.625", "3.25", "19.5", "10", "9000"}, true},
        {"drill pipe typed without them", {"DP", "5", "4.276", "", "", "19.5", "10", "9000"}, true},
        {"a bit with no bore", {"Bit", "8.5", "0", "", "", "120", "0", "1"}, true},
        {"no description", {"", "7", "6.184", "", "", "29", "15", "3650"}, true},
        {"no OD", {"Casing", "", "6.184", "", "", "29", "15", "3650"}, false},
        {"no ID", {"Casing", "7", "", "", "", "29", "15", "3650"}, false},
        {"no weight", {"Casing", "7", "6.184", "", "", "", "15", "3650"}, false},
        {"no length", {"Casing", "7", "6.184", "", "", "29", "15", ""}, false},
        {"blanks only in the length", {"Casing", "7", "6.184", "", "", "29", "15", "  "}, false},
        {"the empty entry row", {}, false},
    };
    for (const auto& c : strings) {
        GridModel grid(1, 11);
        CementJobRow(grid, 1, c.cells);
        EXPECT_EQ(StringRowHoldsComponent(grid, 1), c.component) << c.name;
        EXPECT_EQ(StringLastEntryRow(grid), c.component ? 1 : 0) << c.name;
    }

    const struct {
        const char* name;
        std::vector<std::string> cells;
        bool section;
    } sections[] = {
        {"casing", {"1", "2000", "", "8.835", "9.625"}, true},
        {"open hole without an OD", {"0", "5000", "", "8.5", ""}, true},
        {"air gap: no wall, no ID", {"3", "80", "", "", ""}, true},
        {"open water: no wall, no ID", {"4", "1080", "", "", ""}, true},
        {"open water by its name", {"Open Water", "1080", "", "", ""}, true},
        {"casing without its ID", {"1", "2000", "", "", "9.625"}, false},
        {"no MD", {"0", "", "", "8.5", ""}, false},
        {"no type", {"", "5000", "", "8.5", ""}, false},
        {"the empty entry row", {}, false},
    };
    for (const auto& c : sections) {
        GridModel grid(1, 6);
        CementJobRow(grid, 1, c.cells);
        EXPECT_EQ(GeometryRowHoldsSection(grid, 1), c.section) << c.name;
        EXPECT_EQ(GeometryLastEntryRow(grid), c.section ? 1 : 0) << c.name;
    }
}
