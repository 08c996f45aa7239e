// The BHA page of the tally window: number entry, running totals, the blank
// entry row, the row keys, the ten BHAs and the drill-string import.

#include "document/ProjectDocument.h"
#include "platform/grid/GridKeys.h"
#include "tests/support/TestUserInterface.h"
#include "tests/wellsite_tools/TallyPageFixture.h"
#include "wellsite_tools/TallyBhaPage.h"
#include "wellsite_tools/TallyGridRules.h"

#include <gtest/gtest.h>

#include <iterator>

#include <string>

namespace {

class TallyBhaPageTest : public TallyPageFixture<TallyBhaPage> {};

TEST_F(TallyBhaPageTest, NumberColumnsTakeFractionsAndRefuseSigns) {
    struct Case {
        int col;
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {
        {TallyBhaPage::kOdCol, "8 1/2\"", "8.500"},
        {TallyBhaPage::kOdCol, "13 3/8", "13.375"},
        {TallyBhaPage::kIdCol, "2*3", "0.0"}, // the asterisk is refused
        {TallyBhaPage::kIdCol, "12.25", "12.25"},
        {TallyBhaPage::kTorqueCol, "12,5", "12.5"},
        {TallyBhaPage::kFishNeckLengthCol, "abc", "0.0"},
        {TallyBhaPage::kDescriptionCol, "abc", "abc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Type(1, c.col, c.typed);
        EXPECT_EQ(Cell(1, c.col), c.shown);
    }
    EXPECT_EQ(saved, 0);
}

TEST_F(TallyBhaPageTest, TotalLengthRunsOverTheLengthsTyped) {
    Type(1, TallyBhaPage::kDescriptionCol, "Bit");
    EXPECT_EQ(page.m_grid.Rows(), 2); // a description alone adds no entry row
    Type(1, 10, "30");
    Type(2, TallyBhaPage::kDescriptionCol, "Motor");
    Type(2, 10, "31.5");
    Type(3, TallyBhaPage::kDescriptionCol, "Jar");
    EXPECT_EQ(Cell(1, 11), "30.00");
    EXPECT_EQ(Cell(2, 11), "61.50");
    EXPECT_EQ(Cell(3, 11), ""); // no length: left as it was
    EXPECT_EQ(page.m_grid.Rows(), 4);
    EXPECT_EQ(page.m_grid.CellBackColorAt(0, 11), kGridReadOnlyColor);
    EXPECT_TRUE(page.OnGridBeforeEdit(2, 11));
}

TEST_F(TallyBhaPageTest, HeadingsNameTheUnits) {
    EXPECT_EQ(Cell(0, TallyBhaPage::kTorqueCol), "Torque(ft-lbs)");
    doc.m_nWeightUnit = 2;
    doc.m_nTorqueUnit = 1;
    doc.m_nLengthUnit = 3;
    doc.m_nDiameterUnit = 2;
    page.WriteHeadings();
    EXPECT_EQ(Cell(0, TallyBhaPage::kTorqueCol), "Torque(Nm)");
    EXPECT_EQ(Cell(0, TallyBhaPage::kOdCol), "OD(mm)");
    EXPECT_EQ(Cell(0, 11), "Total Length(m)");
}

TEST_F(TallyBhaPageTest, KeysDeleteInsertAndKeepTheLimit) {
    for (int row = 1; row <= 3; ++row) {
        Type(row, TallyBhaPage::kDescriptionCol, "Tool " + std::to_string(row));
        Type(row, 10, "10");
    }
    ASSERT_EQ(page.m_grid.Rows(), 5);
    saved = 1;
    // Two cells of one row: emptied.
    page.m_grid.Select(1, 2, 1, 3);
    EXPECT_TRUE(page.HandleGridKey(kGridKeyDelete));
    EXPECT_EQ(Cell(1, TallyBhaPage::kDescriptionCol), "");
    EXPECT_EQ(page.m_grid.Rows(), 5);
    EXPECT_EQ(saved, 0);
    // Every data column of two rows: removed after the question.
    ui.ExpectMessage("Delete selected rows ?", IDYES);
    page.m_grid.Select(2, 1, 3, TallyBhaPage::kColumns - 1);
    EXPECT_TRUE(page.HandleGridKey(kGridKeyDelete));
    EXPECT_EQ(page.m_grid.Rows(), 3);
    EXPECT_EQ(Cell(1, 11), "10.00");
    // Insert after the first row.
    page.m_grid.Select(1, 2);
    EXPECT_TRUE(page.HandleGridKey(kGridKeyInsert));
    EXPECT_EQ(page.m_grid.Rows(), 4);
    EXPECT_EQ(Cell(3, 0), "3");
    EXPECT_FALSE(page.HandleGridKey('a'));
    // A full table takes no further row.
    page.m_grid.SetRows(kTallyMaxLastRow + 1);
    page.m_grid.Select(50, 2);
    page.HandleGridKey(kGridKeySpace);
    EXPECT_EQ(page.m_grid.Rows(), kTallyMaxLastRow + 1);
}

TEST_F(TallyBhaPageTest, TenBhasKeepTheirTablesAndLengthCrossovers) {
    ASSERT_EQ(page.BhaNames().size(), 10u);
    EXPECT_EQ(page.BhaNames()[9], "BHA #10");
    Type(1, TallyBhaPage::kDescriptionCol, "First bit");
    Type(1, 10, "1.5");
    page.SetLengthCrossovers("4.25");
    page.SelectBha(1);
    // A BHA with no table: an empty one, and no Length Crossovers of the first.
    EXPECT_EQ(page.m_grid.Rows(), 2);
    EXPECT_EQ(Cell(1, TallyBhaPage::kDescriptionCol), "");
    EXPECT_EQ(page.m_strLengthCrossovers, "0.0");
    Type(1, TallyBhaPage::kDescriptionCol, "Second mill");
    page.SetLengthCrossovers("7");
    page.SelectBha(0);
    EXPECT_EQ(Cell(1, TallyBhaPage::kDescriptionCol), "First bit");
    EXPECT_EQ(Cell(1, 11), "1.50");
    EXPECT_EQ(page.m_strLengthCrossovers, "4.25");
    EXPECT_EQ(page.m_grid.Rows(), 3);
    page.SelectBha(1);
    EXPECT_EQ(Cell(1, TallyBhaPage::kDescriptionCol), "Second mill");
    EXPECT_EQ(page.m_strLengthCrossovers, "7");
    EXPECT_EQ(doc.m_bhaSheet.m_bhas[0][2], "4.25");
    // Out of range: nothing changes.
    page.SelectBha(10);
    EXPECT_EQ(page.SelectedBha(), 1);
}

TEST_F(TallyBhaPageTest, ImportTakesEachTypesConnectionsAndNamesItsTool) {
    // Bit, motor, jar, casing, drill pipe, a rock bit and an accelerator with
    // their property texts; each row named by the sheet's own tool list
    // (Drill Bit(PDC) 11, Motor 38, Jar 16, Casing / Liner 41, Drill Pipe /
    // HWDP 36, Drill Bit(Rock) 10), the accelerator, which the list lacks,
    // by nothing.
    struct Row {
        const char* description;
        int type;
        const char* up;
        const char* down;
        const char* sheetType;
    };
    const Row rows[] = {
        {"8 1/2 PDC", 0, "P4", "", "11"},     {"Mud motor", 6, "P5", "P6", "38"},
        {"Drilling jar", 11, "P2", "P3", "16"}, {"Casing", 15, "P1", "P2", "41"},
        {"5 DP", 10, "", "", "36"},             {"8 1/2 tricone", 0, "P4", "", "10"},
        {"Accelerator", 12, "P2", "P3", ""},
    };
    const int count = static_cast<int>(std::size(rows));
    DrillStringPageData& string = doc.m_drillStringPage;
    string.m_drillStringGrid.SetRows(count + 2);
    for (int i = 0; i < count; ++i) {
        const int row = i + 1;
        string.m_drillStringGrid.SetTextMatrix(row, 1, rows[i].description);
        string.m_drillStringGrid.SetTextMatrix(row, 2, "6.5");
        string.m_drillStringGrid.SetTextMatrix(row, 3, "2.5");
        string.m_drillStringGrid.SetTextMatrix(row, 8, "10");
        ComponentRecord& record = string.m_componentRecords[static_cast<size_t>(row)];
        record[7] = std::to_string(rows[i].type);
        for (int p = 1; p <= 8; ++p)
            record[p + 11] = "P" + std::to_string(p);
    }
    string.m_componentRecords[6][6 + 11] = "TRICONE"; // the rock bit's Bit Type
    // A tool typed before keeps its torque; its type is the imported tool's.
    Type(1, TallyBhaPage::kComponentTypeCol, "17");
    Type(1, TallyBhaPage::kTorqueCol, "12000");
    Type(7, TallyBhaPage::kComponentTypeCol, "17");
    saved = 1;
    page.ImportBha();
    ASSERT_EQ(page.m_grid.Rows(), count + 2);
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE(rows[i].description);
        EXPECT_EQ(Cell(i + 1, TallyBhaPage::kDescriptionCol), rows[i].description);
        EXPECT_EQ(Cell(i + 1, TallyBhaPage::kComponentTypeCol), rows[i].sheetType);
        EXPECT_EQ(Cell(i + 1, TallyBhaPage::kConnectionUpCol), rows[i].up);
        EXPECT_EQ(Cell(i + 1, TallyBhaPage::kConnectionDnCol), rows[i].down);
        EXPECT_EQ(Cell(i + 1, TallyBhaPage::kOdCol), "6.5");
        EXPECT_EQ(Cell(i + 1, 11), std::to_string(10 * (i + 1)) + ".00");
    }
    EXPECT_EQ(TallyBhaPage::ComponentName(Cell(2, TallyBhaPage::kComponentTypeCol)), "Motor");
    EXPECT_EQ(TallyBhaPage::ComponentName(Cell(6, TallyBhaPage::kComponentTypeCol)), "Drill Bit(Rock)");
    EXPECT_EQ(Cell(1, TallyBhaPage::kTorqueCol), "12000");
    EXPECT_EQ(saved, 0); // an imported table is a change Exit asks about
}

} // namespace
