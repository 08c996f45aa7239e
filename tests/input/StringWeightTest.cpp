/*
 * Checks how the drill-string grid is turned into weights: the weight per length of a single
 * component, and the buoyed BHA weight line summed over the rows. All state lives in the
 * ProjectDocument, where the unit codes, mud weight and cells have to be set before the
 * calculation is called, because writing a cell with SetTextMatrix is followed here by an explicit
 * call. Results are read back as text from the weight column or from the drill-string page. Most
 * expected figures are short hand sums, so a wrong unit factor or a wrongly included row shows up
 * in the number.
 */
#include "input/StringWeight.h"

#include "base/LocaleFreeNumbers.h"
#include "document/ProjectDocument.h"
#include "tests/input/DrillStringTyping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Cell texts exactly as they would be typed; an empty length is therefore possible and is used
// below.
struct StringRow {
    const char* type;
    const char* length;
    const char* weight;
};

// Fills rows 1 onwards, row 0 being the heading, and leaves the extra last row blank as the entry
// row. It computes nothing, so the caller runs UpdateBhaWeightText afterwards.
void FillString(ProjectDocument& doc, std::initializer_list<StringRow> rows) {
    EnsureDrillStringRows(doc, static_cast<int>(rows.size()) + 1); // with the blank last row
    GridModel& grid = doc.m_drillStringPage.m_drillStringGrid;
    int row = 1;
    for (const StringRow& r : rows) {
        grid.SetTextMatrix(row, kStringColComponent, r.type);
        grid.SetTextMatrix(row, kStringColLength, r.length);
        grid.SetTextMatrix(row, kStringColWeight, r.weight);
        ++row;
    }
}

} // namespace

// The same pipe body with and without its joints: the thicker 6.625 x 3.25 in ends raise the
// average from 17.921 to 26.674 lb/ft, a gain of 8.753.
TEST(StringWeight, TubeWeightBlendsToolJoints) {
    EXPECT_NEAR(TubeWeightPerFoot(5.0, 4.276, 6.625, 3.25, true), 26.674, 0.0005);
    EXPECT_NEAR(TubeWeightPerFoot(5.0, 4.276, 6.625, 3.25, false), 17.921, 0.0005);
}

// Mode 1 computes the column and mode 2 leaves it alone; joints are included with 1 and left out
// with 2. The figure 26.67 turns up for two unrelated reasons: 26.674 lb/ft with joints, and
// 17.921 lb/ft without them converted to 26.669 kg/m.
TEST(StringWeight, WeightColumnFollowsDiametersOnlyInComputedMode) {
    struct Case {
        int mode;
        int includeToolJoints;
        int weightUnit;
        int diameterUnit;
        const char* od;
        const char* id;
        const char* expected;
    };
    const Case cases[] = {
        {1, 1, 1, 1, "5", "4.276", "26.67"},
        {1, 2, 1, 1, "5", "4.276", "17.92"},
        {2, 1, 1, 1, "5", "4.276", "typed"},             // typed weights are never overwritten
        {1, 2, 2, 1, "5", "4.276", "26.67"},              // kg/m: 17.921 x 0.45359237 / 0.3048
        {1, 2, 3, 1, "5", "4.276", "26.67"},              // kg/m under "Weight (Kg/m)" with kdaN too
        {1, 2, 1, 2, "127", "108.6104", "17.92"},         // millimetres
    };
    for (const Case& c : cases) {
        ProjectDocument doc;
        doc.m_nWeightColumnMode = c.mode;
        doc.m_nIncludeToolJoints = c.includeToolJoints;
        doc.m_nWeightUnit = c.weightUnit;
        doc.m_nDiameterUnit = c.diameterUnit;
        EnsureDrillStringRows(doc, 1);
        GridModel& grid = doc.m_drillStringPage.m_drillStringGrid;
        grid.SetTextMatrix(1, kStringColComponent, "10");
        // Shading depends on the component type, so the type is written first. The word "typed"
        // then stands in the weight cell to reveal whether the calculation replaced it.
        ShadeToolJointCells(doc);
        grid.SetTextMatrix(1, kStringColWeight, "typed");
        grid.SetTextMatrix(1, kStringColTjOd, "6.625");
        grid.SetTextMatrix(1, kStringColTjId, "3.25");
        grid.SetTextMatrix(1, kStringColOd, c.od);
        grid.SetTextMatrix(1, kStringColId, c.id);
        CalcComponentWeight(doc, 1);
        EXPECT_EQ(grid.TextMatrix(1, kStringColWeight), c.expected) << c.mode << c.weightUnit << c.diameterUnit;
    }
}

// The diameters are those that give 26.67 with joints and 17.92 without. Here they go in through
// TypeDrillStringCell, so the edit itself has to refresh the weight, with no separate call to
// CalcComponentWeight.
TEST(StringWeight, GreyToolJointCellsLeaveToolJointsOut) {
    ProjectDocument doc;
    doc.m_nWeightColumnMode = 1;
    EnsureDrillStringRows(doc, 1);
    GridModel& grid = doc.m_drillStringPage.m_drillStringGrid;
    grid.SetTextMatrix(1, kStringColComponent, "9"); // collar: no tool joints, cells grey
    ShadeToolJointCells(doc);
    TypeDrillStringCell(doc, 1, kStringColOd, "5");
    TypeDrillStringCell(doc, 1, kStringColId, "4.276");
    EXPECT_EQ(grid.TextMatrix(1, kStringColWeight), "17.92");
}

// Weight is length x weight per length x buoyancy. For 1000 ft of 100 lb/ft in 10 ppg mud that is
// 100 klbs x (1 - 10 / 65.5) = 84.73, and in 1.2 sg mud 100 x (1 - 1.2 / 7.85) = 84.71. The part
// below the jar, type 11, leaves out the jar itself: (10 + 30) ft x 100 lb/ft = 4.00 klbs. A jar
// in the first row has nothing below it, so that part of the line is dropped.
TEST(StringWeight, BuoyedBhaWeightLine) {
    struct Case {
        const char* mud;
        int mudUnit;
        std::initializer_list<StringRow> rows;
        const char* line;
    };
    const Case cases[] = {
        {"10", 1, {{"9", "1000", "100"}}, "BHA Weight (Buoyed) 84.73 klbs (Vertical)"},
        {"0", 1, {{"0", "10", "100"}, {"6", "30", "100"}, {"11", "30", "100"}, {"10", "1000", "100"}},
         "BHA Weight (Buoyed) 107.00 klbs (Vertical), Weight Below Jar (Buoyed) 4.00 klbs (Vertical)"},
        {"0", 1, {{"11", "30", "100"}, {"10", "1000", "100"}}, "BHA Weight (Buoyed) 103.00 klbs (Vertical)"},
        {"1.2", 2, {{"9", "1000", "100"}}, "BHA Weight (Buoyed) 84.71 klbs (Vertical)"},
        {"10", 9, {{"9", "1000", "100"}}, "BHA Weight (Buoyed) 100.00 klbs (Vertical)"}, // unknown unit: no buoyancy
        {"10", 1, {{"9", "", "100"}}, ""},
    };
    for (const Case& c : cases) {
        ProjectDocument doc;
        doc.m_nMudWeightUnit = c.mudUnit;
        doc.m_drillStringPage.m_strMudWeight = c.mud;
        FillString(doc, c.rows);
        UpdateBhaWeightText(doc);
        EXPECT_EQ(doc.m_drillStringPage.m_strBhaWeight, c.line);
        // With the item box unticked, the controls are shown exactly when there is a line to show.
        EXPECT_EQ(doc.m_drillStringPage.m_bShowLastBhaItem, *c.line ? 1 : 0);
    }
}

// Lengths are converted to the unit the weight column is per: feet for lb/ft, metres for kg/m. So
// 1000 m at 100 lb/ft is 3280.84 ft x 100 = 328.08 klbs, and 1000 ft at 100 kg/m is 304.8 m x 100
// = 30.48 tons.
TEST(StringWeight, LengthsFollowTheWeightColumnsLengthUnit) {
    const struct {
        int lengthUnit;
        int weightUnit;
        const char* line;
    } cases[] = {
        {3, 1, "BHA Weight (Buoyed) 328.08 klbs (Vertical)"},
        {1, 2, "BHA Weight (Buoyed) 30.48 tons (Vertical)"},
        // 304.80 m x 100 kg/m = 30.48 t, weighing 30.48 x 0.980665 = 29.89 kdaN
        {2, 3, "BHA Weight (Buoyed) 29.89 kdaN (Vertical)"},
        {3, 2, "BHA Weight (Buoyed) 100.00 tons (Vertical)"},
    };
    for (const auto& c : cases) {
        ProjectDocument doc;
        doc.m_nLengthUnit = c.lengthUnit;
        doc.m_nWeightUnit = c.weightUnit;
        doc.m_drillStringPage.m_strMudWeight = "0";
        FillString(doc, {{"9", "1000", "100"}});
        UpdateBhaWeightText(doc);
        EXPECT_EQ(doc.m_drillStringPage.m_strBhaWeight, c.line);
    }
}

// Row n is n ft long at 1000 lb/ft and so weighs n klbs, which makes the total tell which rows
// were summed: 1 + 2 + 3 = 6 for item 3, and 45 for all nine.
TEST(StringWeight, LastBhaItemLimitsTheSum) {
    ProjectDocument doc;
    DrillStringPageData& page = doc.m_drillStringPage;
    page.m_strMudWeight = "0";
    FillString(doc, {{"0", "1", "1000"}, {"9", "2", "1000"}, {"9", "3", "1000"}, {"10", "4", "1000"},
                     {"10", "5", "1000"}, {"10", "6", "1000"}, {"10", "7", "1000"}, {"10", "8", "1000"},
                     {"10", "9", "1000"}});
    UpdateBhaWeightText(doc);
    EXPECT_EQ(page.m_strLastBhaItem, "9") << "the last component, not the blank entry row";
    page.m_bUseLastBhaItem = 1;
    page.m_strLastBhaItem = "3";
    OnUseLastBhaItem(doc);
    EXPECT_EQ(page.m_strBhaWeight, "BHA Weight (Buoyed) 6.00 klbs (Vertical)");
    // While the box is ticked, an entry outside the rows or one that is no number becomes 10, the
    // grid's last row with the blank one counted. Unticked, the item goes back to 9, the last
    // component.
    for (const char* typed : {"99", "0", "abc", "-2"}) {
        page.m_strLastBhaItem = typed;
        OnLastBhaItemChange(doc);
        EXPECT_EQ(page.m_strLastBhaItem, "10") << typed;
    }
    page.m_bUseLastBhaItem = 0;
    page.m_strLastBhaItem = "3";
    OnUseLastBhaItem(doc);
    EXPECT_EQ(page.m_strLastBhaItem, "9");
    EXPECT_EQ(page.m_strBhaWeight, "BHA Weight (Buoyed) 45.00 klbs (Vertical)");
}

// Unticked, the item names the last row holding a component, whether or not
// the blank entry row follows it (a Delete leaves none, an Open adds one).
TEST(StringWeight, AnUntickedLastBhaItemIsTheLastComponentRow) {
    const struct {
        const char* name;
        int components;
        int blankRows;
        const char* descriptionBelow; // a row being typed below the components
        const char* lastItem;
    } cases[] = {
        {"three components and the entry row", 3, 1, nullptr, "3"},
        {"three components, no entry row", 3, 0, nullptr, "3"},
        {"three components, two empty rows", 3, 2, nullptr, "3"},
        {"a fourth row being typed", 3, 0, "Stab", "4"},
        {"an empty string", 0, 1, nullptr, "1"},
    };
    for (const auto& c : cases) {
        ProjectDocument doc;
        DrillStringPageData& page = doc.m_drillStringPage;
        page.m_strMudWeight = "0";
        GridModel& grid = page.m_drillStringGrid;
        // Cutting the grid down to its heading lets each case decide how many blank rows follow;
        // FillString would add one of its own.
        grid.SetRows(1);
        for (int row = 1; row <= c.components; ++row) {
            grid.AddItem(std::string());
            grid.SetTextMatrix(row, kStringColComponent, "9");
            grid.SetTextMatrix(row, kStringColLength, "30");
            grid.SetTextMatrix(row, kStringColWeight, "100");
        }
        if (c.descriptionBelow) {
            grid.AddItem(std::string());
            grid.SetTextMatrix(grid.Rows() - 1, kStringColDescription, c.descriptionBelow);
        }
        for (int blank = 0; blank < c.blankRows; ++blank)
            grid.AddItem(std::string());
        // The count covers every data row, blank ones too, and is set by hand because the rows
        // were added straight to the grid.
        page.m_nComponentCount = grid.Rows() - 1;
        UpdateBhaWeightText(doc);
        EXPECT_EQ(page.m_strLastBhaItem, c.lastItem) << c.name;
        // Each component weighs 30 x 100 = 3 klbs, so three give 9.00. The row with only a
        // description moves the last item to 4 but adds no weight.
        EXPECT_EQ(page.m_strBhaWeight, c.components ? "BHA Weight (Buoyed) 9.00 klbs (Vertical)" : "") << c.name;
    }
}

// The tick alone keeps the controls visible, even when there is no component and the line is
// empty.
TEST(StringWeight, EmptyStringHidesTheLastBhaItemControls) {
    ProjectDocument doc;
    UpdateBhaWeightText(doc);
    EXPECT_EQ(doc.m_drillStringPage.m_strBhaWeight, "");
    EXPECT_EQ(doc.m_drillStringPage.m_bShowLastBhaItem, 0);
    doc.m_drillStringPage.m_bUseLastBhaItem = 1;
    UpdateBhaWeightText(doc);
    EXPECT_EQ(doc.m_drillStringPage.m_bShowLastBhaItem, 1);
}

TEST(StringWeight, TheBhaLineIsInTheForceUnitItNames) {
    // Bit 0.5 m of 100 kg/m, collars 150 m of 150 kg/m, a jar 10 m of
    // 140 kg/m, HWDP 100 m of 74 kg/m: 31.35 t in air, 22.55 t below the jar.
    // In 1.75 sg mud (buoyancy 1 - 1.75 / 7.85 = 0.77707) 24.361 t and
    // 17.523 t; in kdaN (9.80665 m/s2) 23.890 and 17.184; in klbs
    // (2.204623 klbs per tonne) 53.707 and 38.631. The field project types
    // the same string in ft and lb/ft (0.3048 m per ft, 1.488164 kg/m per
    // lb/ft) and the same mud, 14.6044 ppg.
    struct Case {
        const char* name;
        int lengthUnit, weightUnit, mudUnit;
        const char* mud;
        std::initializer_list<StringRow> rows;
        const char* unit;
        double total, belowJar;
    };
    // Copying an initializer_list copies no elements, so metric and field have to live as long as
    // the cases that refer to them.
    const std::initializer_list<StringRow> metric = {
        {"0", "0.5", "100"}, {"9", "150", "150"}, {"11", "10", "140"}, {"10", "100", "74"}};
    const std::initializer_list<StringRow> field = {{"0", "1.64042", "67.19689"},
                                                    {"9", "492.12598", "100.79534"},
                                                    {"11", "32.80840", "94.07565"},
                                                    {"10", "328.08399", "49.72570"}};
    const Case cases[] = {
        {"tonnes", 3, 2, 2, "1.75", metric, "tons", 24.361, 17.523},
        {"kdaN", 3, 3, 2, "1.75", metric, "kdaN", 23.890, 17.184},
        {"klbs", 1, 1, 1, "14.6044", field, "klbs", 53.707, 38.631},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectDocument doc;
        doc.m_nLengthUnit = c.lengthUnit;
        doc.m_nWeightUnit = c.weightUnit;
        doc.m_nMudWeightUnit = c.mudUnit;
        doc.m_drillStringPage.m_strMudWeight = c.mud;
        FillString(doc, c.rows);
        UpdateBhaWeightText(doc);
        const std::string& line = doc.m_drillStringPage.m_strBhaWeight;
        const std::string total = "BHA Weight (Buoyed) ";
        const std::string below = ", Weight Below Jar (Buoyed) ";
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        ASSERT_EQ(line.rfind(total, 0), 0u) << line;
        const size_t belowAt = line.find(below);
        // The test must stop here if the label is absent: npos plus the label's length wraps round
        // to a small index, and the number would be read from the wrong place.
        ASSERT_NE(belowAt, std::string::npos) << line;
        // The line carries two decimals, so rounding alone can shift a value by 0.005. The
        // relative tolerance leaves room for that even at the smallest figure: 0.0005 x 17.184 =
        // 0.0086.
        EXPECT_NEAR(CAtof(line.substr(total.size())), c.total, 0.0005 * c.total) << line;
        EXPECT_NEAR(CAtof(line.substr(belowAt + below.size())), c.belowJar, 0.0005 * c.belowJar) << line;
        const std::string unit = std::string(" ") + c.unit + " (Vertical)";
        // The unit is checked at both figures: directly before the second label for the total, and
        // at the end of the line for the weight below the jar.
        EXPECT_NE(line.find(unit + below), std::string::npos) << line;
        EXPECT_EQ(line.substr(line.size() - unit.size()), unit) << line;
    }
}

