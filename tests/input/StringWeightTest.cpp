#include "input/StringWeight.h"

#include "document/ProjectDocument.h"
#include "tests/input/DrillStringTyping.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct StringRow {
    const char* type;
    const char* length;
    const char* weight;
};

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

TEST(StringWeight, TubeWeightBlendsToolJoints) {
    EXPECT_NEAR(TubeWeightPerFoot(5.0, 4.276, 6.625, 3.25, true), 26.674, 0.0005);
    EXPECT_NEAR(TubeWeightPerFoot(5.0, 4.276, 6.625, 3.25, false), 17.921, 0.0005);
}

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
        {1, 2, 2, 1, "5", "4.276", "26.68"},              // kg/m: 17.921 x 3.2808 / 2.204
        {1, 2, 3, 1, "5", "4.276", "26.16"},              // daN/m: 17.921 x 3.2808 / 2.248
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
        EXPECT_EQ(doc.m_drillStringPage.m_bShowLastBhaItem, *c.line ? 1 : 0);
    }
}

TEST(StringWeight, LengthsFollowTheWeightColumnsLengthUnit) {
    const struct {
        int lengthUnit;
        int weightUnit;
        const char* line;
    } cases[] = {
        {3, 1, "BHA Weight (Buoyed) 328.08 klbs (Vertical)"},
        {1, 2, "BHA Weight (Buoyed) 30.48 tons (Vertical)"},
        {2, 3, "BHA Weight (Buoyed) 30.48 kdaN (Vertical)"},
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
        page.m_nComponentCount = grid.Rows() - 1;
        UpdateBhaWeightText(doc);
        EXPECT_EQ(page.m_strLastBhaItem, c.lastItem) << c.name;
        EXPECT_EQ(page.m_strBhaWeight, c.components ? "BHA Weight (Buoyed) 9.00 klbs (Vertical)" : "") << c.name;
    }
}

TEST(StringWeight, EmptyStringHidesTheLastBhaItemControls) {
    ProjectDocument doc;
    UpdateBhaWeightText(doc);
    EXPECT_EQ(doc.m_drillStringPage.m_strBhaWeight, "");
    EXPECT_EQ(doc.m_drillStringPage.m_bShowLastBhaItem, 0);
    doc.m_drillStringPage.m_bUseLastBhaItem = 1;
    UpdateBhaWeightText(doc);
    EXPECT_EQ(doc.m_drillStringPage.m_bShowLastBhaItem, 1);
}
