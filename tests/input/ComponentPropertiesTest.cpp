/*
 * Drives the component properties grid by calling the page's event functions directly, and checks
 * the cells against the drill-string record behind them. Typing a component code settles the type,
 * ShowComponentProperties fills the grid with names in column 0 and values in column 1, and an
 * edit is a text put in the cell followed by OnDetailsAfterEdit. Details row k and record slot
 * kFirstPropertySlot + k hold the same property, so a stored value can be checked on both sides.
 * After a unit change the grid is filled again before it is read.
 */
#include "input/ComponentProperties.h"

#include "base/LocaleFreeNumbers.h"
#include "document/ComponentRecord.h"
#include "document/ProjectDocument.h"
#include "engines/hydraulics/CHydraulics.h"
#include "platform/grid/KeptNumbers.h"
#include "input/UnitCommands.h"
#include "tests/input/DrillStringTyping.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

namespace {

// A document whose row 1 holds a component of `code`, shown in the grid.
void SetUpComponent(ProjectDocument& doc, const char* code) {
    // The code goes in before the grid is filled, because the type decides the rows: code 10 gives
    // 12, code 0 gives 8 and code 3 gives 5.
    TypeDrillStringCell(doc, 1, kStringColComponent, code);
    ShowComponentProperties(doc.m_drillStringPage);
}

void SelectDetailsCell(DrillStringPageData& page, int row, int col) {
    page.m_componentDetailsGrid.Select(row, col);
    // The handler sets the column's list and swaps codes for names, so it runs after the selection
    // has moved to the new cell.
    OnDetailsSelChange(page);
}

} // namespace

TEST(ComponentProperties, RowWithoutComponentShowsNothing) {
    ProjectDocument doc;
    ShowComponentProperties(doc.m_drillStringPage);
    EXPECT_EQ(doc.m_drillStringPage.m_componentDetailsGrid.Rows(), 0);
}

TEST(ComponentProperties, DrillPipeShowsItsRowsAndTheClassList) {
    ProjectDocument doc;
    DrillStringPageData& page = doc.m_drillStringPage;
    SetUpComponent(doc, "10");
    GridModel& details = page.m_componentDetailsGrid;
    ASSERT_EQ(details.Rows(), 12);
    EXPECT_EQ(details.TextMatrix(3, 0), "Class");
    EXPECT_EQ(details.CellBackColorAt(3, 0), kGridReadOnlyColor);
    // True cancels the edit: the name column is closed and the value column open.
    EXPECT_TRUE(OnDetailsBeforeEdit(page, 3, 0));
    EXPECT_FALSE(OnDetailsBeforeEdit(page, 3, 1));

    SelectDetailsCell(page, 3, 1);
    // Each entry pairs a code with its name, so the cell receives the code: 2 for Premium Plus.
    EXPECT_EQ(details.ColComboList(1), "|#0;New|#1;Premium|#2;Premium Plus|#3;Class 1|#4;Class 2");
    details.SetTextMatrix(3, 1, "2"); // "Premium Plus" picked
    OnDetailsAfterEdit(doc, 3, 1);
    EXPECT_EQ(details.TextMatrix(3, 1), "2.000");

    SelectDetailsCell(page, 4, 1); // leaving the row shows the name again
    EXPECT_EQ(details.TextMatrix(3, 1), "Premium Plus");
    EXPECT_EQ(page.m_componentRecords[1][ComponentRecord::kFirstPropertySlot + 3], "Premium Plus");
    // The list belongs to the whole column, so a row without choices has to clear it or it would
    // offer the classes there.
    EXPECT_EQ(details.ColComboList(1), "");

    SelectDetailsCell(page, 3, 1); // coming back edits the code
    EXPECT_EQ(details.TextMatrix(3, 1), "2");
}

TEST(ComponentProperties, BitTypeNamesAndCodes) {
    ProjectDocument doc;
    DrillStringPageData& page = doc.m_drillStringPage;
    SetUpComponent(doc, "0");
    GridModel& details = page.m_componentDetailsGrid;
    // The code is put in with the three decimals an edit leaves, but without the after-edit call;
    // leaving the row must still find entry 1, TRICONE.
    details.SetTextMatrix(5, 1, "1.000");
    SelectDetailsCell(page, 0, 1);
    EXPECT_EQ(details.TextMatrix(5, 1), "TRICONE");
    SelectDetailsCell(page, 5, 1);
    EXPECT_EQ(details.TextMatrix(5, 1), "1");
    EXPECT_EQ(details.ColComboList(1), "|#0;PDC|#1;TRICONE");
}

TEST(ComponentProperties, FlowAreaRowOffersTheJetEditorButtonOnlyForFlowComponents) {
    const std::pair<const char*, bool> cases[] = {
        {"0", true}, {"1", true}, {"2", true}, {"14", true}, {"15", true}, {"8", false}, {"9", false}};
    for (const auto& [code, button] : cases) {
        ProjectDocument doc;
        DrillStringPageData& page = doc.m_drillStringPage;
        SetUpComponent(doc, code);
        SelectDetailsCell(page, kDetailsFlowAreaRow, 1);
        EXPECT_EQ(page.m_componentDetailsGrid.ColComboList(1) == "...", button) << code;
        SelectDetailsCell(page, 1, 1);
        EXPECT_NE(page.m_componentDetailsGrid.ColComboList(1), "...") << code;
    }
}

TEST(ComponentProperties, JetEditorResultIsShownInTheFlowAreaCell) {
    ProjectDocument doc;
    DrillStringPageData& page = doc.m_drillStringPage;
    SetUpComponent(doc, "0");
    // Only the record is written, so the text has to reach the cell through the closing handler.
    // It arrives as it stands, with four decimals.
    page.m_componentRecords[1][ComponentRecord::kFlowAreaSlot] = "0.3313";
    OnDetailsJetEditorClosed(page, kDetailsFlowAreaRow, 1);
    EXPECT_EQ(page.m_componentDetailsGrid.TextMatrix(kDetailsFlowAreaRow, 1), "0.3313");
}

TEST(ComponentProperties, NumberPropertiesAreEvaluatedAndTextPropertiesKept) {
    struct Case {
        int row;
        const char* typed;
        const char* kept;
    };
    // Bit: row 0 "SN", 1 "Gauge OD (in)", 3 "Connection Top", 6 "Tensile Yield (klbs)".
    const Case cases[] = {{1, "-3", "0.000"},  {1, "1/2", "0.500"},      {1, "8 1/2", "8.500"},
                          {6, "8,5", "0.000"}, {6, "", "0.000"},         {0, "AB-12", "AB-12"},
                          {3, "4 1/2 IF", "4 1/2 IF"}};
    // Number rows are worked out: 8 1/2 becomes 8 + 0.5 = 8.500, while a negative gauge, a decimal
    // comma and an empty text end as 0.000. Text rows keep what was typed, even 4 1/2 IF, which
    // begins like a number.
    for (const Case& c : cases) {
        ProjectDocument doc;
        DrillStringPageData& page = doc.m_drillStringPage;
        SetUpComponent(doc, "0");
        page.m_componentDetailsGrid.SetTextMatrix(c.row, 1, c.typed);
        OnDetailsAfterEdit(doc, c.row, 1);
        EXPECT_EQ(page.m_componentDetailsGrid.TextMatrix(c.row, 1), c.kept) << c.typed;
        EXPECT_EQ(page.m_componentRecords[1][ComponentRecord::kFirstPropertySlot + c.row], c.kept) << c.typed;
    }
}

// A property is shown to three decimals and worked as typed. A bit's flow
// area typed 0.48167 sq in shows 0.482, and the runs read 0.48167: at 10 ppg
// and 400 gpm the nozzles take 10 x 400^2 / (10,858 x 0.48167^2) =
// 635.14 psi, where 0.482 would give 634.27 (the drop goes with the square
// of the area). Typed again as 0.482, it is 0.482.
TEST(ComponentProperties, AFlowAreaIsWorkedAsTypedBehindItsThreeDecimals) {
    ProjectDocument doc;
    DrillStringPageData& page = doc.m_drillStringPage;
    SetUpComponent(doc, "0");
    const auto bitDrop = [&] {
        // The record's own text is rounded to 0.482; WorkingRecord puts the number kept in the
        // document back in its place. It is rebuilt at each call, so the drop follows the latest
        // edit.
        const ComponentRecord working = WorkingRecord(page.m_componentRecords[1], doc.m_keptNumbers);
        return CHydraulics().CalcBitHydraulicsOfFlowArea(CAtof(working[ComponentRecord::kFlowAreaSlot]), 10.0, 400.0,
                                                         8.5).pressureDrop;
    };
    const struct {
        const char* typed;
        const char* shown;
        double drop;
    } cases[] = {{"0.48167", "0.482", 635.142}, {"0.482", "0.482", 634.273}, {"0.5", "0.500", 589.427}};
    // One document serves all three cases, so their order counts: the second typing shows the same
    // 0.482 as the first, and only a drop of 634.273 instead of 635.142 proves that the number
    // kept from the first is gone.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        page.m_componentDetailsGrid.SetTextMatrix(kDetailsFlowAreaRow, 1, c.typed);
        OnDetailsAfterEdit(doc, kDetailsFlowAreaRow, 1);
        EXPECT_EQ(page.m_componentDetailsGrid.TextMatrix(kDetailsFlowAreaRow, 1), c.shown);
        EXPECT_EQ(page.m_componentRecords[1][ComponentRecord::kFlowAreaSlot], c.shown);
        EXPECT_NEAR(bitDrop(), c.drop, 5e-4);
    }
}

TEST(ComponentProperties, PasteNeverAddsPropertyRows) {
    TestUserInterface ui;
    ProjectDocument doc;
    DrillStringPageData& page = doc.m_drillStringPage;
    SetUpComponent(doc, "3"); // X/O: five properties
    // Seven lines start at row 3 of five rows: A lands in row 3, B in row 4, and C to G have no
    // row left.
    UserInterface().SetClipboardText("A\rB\rC\rD\rE\rF\rG");
    page.m_componentDetailsGrid.Select(3, 1);
    OnDetailsKey(doc, 22);
    EXPECT_EQ(page.m_componentDetailsGrid.Rows(), 5);
    EXPECT_EQ(page.m_componentDetailsGrid.TextMatrix(4, 1), "B");
    EXPECT_EQ(page.m_componentRecords[1][ComponentRecord::kFirstPropertySlot + 4], "B");
    EXPECT_EQ(page.m_componentRecords[1][ComponentRecord::kFirstPropertySlot + 5], "");

    page.m_componentDetailsGrid.Select(3, 0, 4, 1);
    OnDetailsKey(doc, 46); // the Delete key empties values, never the names
    EXPECT_EQ(page.m_componentDetailsGrid.TextMatrix(3, 1), "");
    EXPECT_EQ(page.m_componentDetailsGrid.TextMatrix(3, 0), "Tensile Yield (klbs)");
    // Clearing by key leaves an empty text, whereas an empty text typed into a bit's Tensile Yield
    // is stored as 0.000.
    EXPECT_EQ(page.m_componentRecords[1][ComponentRecord::kFirstPropertySlot + 3], "");
}

TEST(ComponentProperties, SelectionChangeRefillsOnlyForAnotherRow) {
    ProjectDocument doc;
    DrillStringPageData& page = doc.m_drillStringPage;
    EnsureDrillStringRows(doc, 2);
    TypeDrillStringCell(doc, 1, kStringColComponent, "0");
    TypeDrillStringCell(doc, 2, kStringColComponent, "9");
    // This call goes ahead of Select, while the grid still stands on the old row, and
    // OnDrillStringSelChange follows. The two types differ in row count, 8 against 5, so the count
    // tells which one was filled in.
    OnDrillStringBeforeRowColChange(page);
    page.m_drillStringGrid.Select(1, 2);
    OnDrillStringSelChange(page);
    EXPECT_EQ(page.m_componentDetailsGrid.Rows(), 8); // the Bit
    OnDrillStringBeforeRowColChange(page);
    page.m_drillStringGrid.Select(2, 2);
    OnDrillStringSelChange(page);
    EXPECT_EQ(page.m_componentDetailsGrid.Rows(), 5); // the Drill Collar
}

TEST(ComponentProperties, JarPumpOpenAreaFollowsTheDiameterUnit) {
    // The record keeps square inches; the grid shows and takes the area of
    // the diameter unit its name carries (645.16 sq mm per sq in).
    ProjectDocument doc;
    DrillStringPageData& page = doc.m_drillStringPage;
    const int row = kJarPumpOpenAreaProperty - 1;
    // A reference into the record, bound before the component is typed. Later checks read the live
    // slot through it, so the records must stay where they are in memory.
    std::string& stored = page.m_componentRecords[1][ComponentRecord::kFirstPropertySlot + row];
    SetUpComponent(doc, "11");
    GridModel& details = page.m_componentDetailsGrid;
    EXPECT_EQ(details.TextMatrix(row, 0), "Pump Open Area (sqin)");
    details.SetTextMatrix(row, 1, "20");
    OnDetailsAfterEdit(doc, row, 1);
    EXPECT_EQ(stored, "20.000");

    // Millimetres: the same 20 sq in reads 12,903.2 sq mm; 12,903 typed is
    // kept as 12,903 / 645.16 = 19.99969 sq in and shown back as typed.
    OnUnitsDiameter(doc, 2);
    ShowComponentProperties(page);
    EXPECT_EQ(details.TextMatrix(row, 0), "Pump Open Area (sqmm)");
    EXPECT_EQ(details.TextMatrix(row, 1), "12903.200");
    OnDetailsCellChanged(page, row, 1); // an untouched cell leaves the record alone
    EXPECT_EQ(stored, "20.000");
    details.SetTextMatrix(row, 1, "12903");
    OnDetailsAfterEdit(doc, row, 1);
    EXPECT_EQ(details.TextMatrix(row, 1), "12903.000");
    // Five decimals are needed here: 20.000 would come back as 12903.200, while 19.99969 x 645.16
    // rounds to the typed 12903.000.
    EXPECT_EQ(stored, "19.99969");
    ShowComponentProperties(page);
    EXPECT_EQ(details.TextMatrix(row, 1), "12903.000");
    details.SetTextMatrix(row, 1, "");
    OnDetailsAfterEdit(doc, row, 1);
    EXPECT_EQ(stored, "0");

    // Back in inches the name and the value follow.
    stored = "19.99969";
    OnUnitsDiameter(doc, 1);
    ShowComponentProperties(page);
    EXPECT_EQ(details.TextMatrix(row, 0), "Pump Open Area (sqin)");
    EXPECT_EQ(details.TextMatrix(row, 1), "19.99969");
}
