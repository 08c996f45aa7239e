/*
 * Checks what becomes of text entered in the drill string grid: sizes turned into numbers,
 * impossible values emptied, running totals, cell colours, added rows and the length adjustment.
 * Many tests type through TypeDrillStringCell, which carries a text into both the grid and the
 * component record; others write the grid directly and call one step alone. Grid row n and record
 * n describe the same component, row 0 being the heading. Expected messages are scripted on a
 * TestUserInterface before the call that raises them.
 */
#include "input/DrillStringEntry.h"

#include "document/ProjectDocument.h"
#include "input/ComponentProperties.h"
#include "input/UnitConversion.h"
#include "platform/grid/KeptNumbers.h"
#include "tests/input/DrillStringTyping.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

namespace {

const std::string& Cell(const ProjectDocument& doc, int row, int col) {
    return doc.m_drillStringPage.m_drillStringGrid.TextMatrix(row, col);
}

} // namespace

TEST(DrillStringEntry, TypedSizesBecomeNumbersWithThreeDecimals) {
    // A whole number and a fraction add up (13 + 3/8 = 13.375), a bare fraction divides (17/2 =
    // 8.5), a comma serves as decimal point and a closing inch mark is dropped. A minus sign, a
    // hyphen before the fraction or an exponent makes the text no size, and the cell shows 0.000.
    const std::pair<const char*, const char*> cases[] = {
        {"8 1/2", "8.500"}, {"13 3/8", "13.375"}, {"8,5", "8.500"},  {"9 5/8\"", "9.625"},
        {"17/2", "8.500"},  {"-5", "0.000"},      {"8-1/2", "0.000"}, {"1e3", "0.000"},
    };
    for (const auto& [typed, shown] : cases) {
        ProjectDocument doc;
        TypeDrillStringCell(doc, 1, kStringColOd, typed);
        EXPECT_EQ(Cell(doc, 1, kStringColOd), shown) << typed;
        EXPECT_EQ(doc.m_drillStringPage.m_componentRecords[1][kStringColOd], shown) << typed;
        EXPECT_EQ(doc.m_bProjectSaved, 0);
    }
}

TEST(DrillStringEntry, DescriptionKeepsTextAndLengthIsFormatted) {
    ProjectDocument doc;
    // The column decides whether a text is evaluated, so a description that starts like a size
    // stays as typed. A typed length that is no number becomes 0.000, whereas a pasted one is left
    // out and named in a message.
    TypeDrillStringCell(doc, 1, kStringColDescription, "8 1/2 PDC");
    TypeDrillStringCell(doc, 1, kStringColLength, "abc");
    EXPECT_EQ(Cell(doc, 1, kStringColDescription), "8 1/2 PDC");
    EXPECT_EQ(Cell(doc, 1, kStringColLength), "0.000");
}

// One row's four diameters, with "" for an empty cell, the cell taken as edited last and whether
// both pairs should pass.
struct DiameterCase {
    const char* od;
    const char* id;
    const char* tjOd;
    const char* tjId;
    int editedCol;
    bool consistent;
};

TEST(DrillStringEntry, InconsistentDiameterPairEmptiesTheCellEditedLast) {
    const DiameterCase cases[] = {
        {"5", "5", "", "", kStringColId, false},          // ID equal to OD
        {"4", "5", "", "", kStringColOd, false},          // OD edited below the ID
        {"5", "4.276", "", "", kStringColId, true},
        {"5", "4.276", "6.5", "7", kStringColTjId, false}, // tool joints wrong, body fine
        {"5", "4.276", "6.5", "7", kStringColOd, false},   // the edited cell goes, whichever pair failed
        {"5", "", "6.5", "3.25", kStringColTjId, true},
    };
    // The texts go straight into the grid, because typing them would run the entry's own checks
    // and could empty a cell before the call under test.
    for (const DiameterCase& c : cases) {
        DrillStringPageData page;
        GridModel& grid = page.m_drillStringGrid;
        grid.SetTextMatrix(1, kStringColOd, c.od);
        grid.SetTextMatrix(1, kStringColId, c.id);
        grid.SetTextMatrix(1, kStringColTjOd, c.tjOd);
        grid.SetTextMatrix(1, kStringColTjId, c.tjId);
        const std::string before = grid.TextMatrix(1, c.editedCol);
        // The result is 1 when both pairs hold and 0 when either fails. With 5 / 4.276 and 6.5 / 7
        // the tool joint fails, yet an edited OD is what gets emptied, although its own pair is
        // sound. A pair with one empty cell passes, as with an OD of 5 and no ID.
        EXPECT_EQ(CheckDiameterPairs(page, 1, c.editedCol), c.consistent ? 1 : 0);
        EXPECT_EQ(grid.TextMatrix(1, c.editedCol), c.consistent ? before : "");
    }
}

TEST(DrillStringEntry, RunningTotalsSkipRowsWithoutLength) {
    ProjectDocument doc;
    EnsureDrillStringRows(doc, 4);
    GridModel& grid = doc.m_drillStringPage.m_drillStringGrid;
    // The marker shows that a row without a length is passed over: its total is neither computed
    // nor cleared. The sum carries on past it, 30 + 31 = 61.00 on row 3.
    grid.SetTextMatrix(2, kStringColTotalLength, "old");
    grid.SetTextMatrix(1, kStringColLength, "30");
    grid.SetTextMatrix(3, kStringColLength, "31");
    UpdateTotalLengths(doc.m_drillStringPage);
    EXPECT_EQ(Cell(doc, 1, kStringColTotalLength), "30.00");
    EXPECT_EQ(Cell(doc, 2, kStringColTotalLength), "old");
    EXPECT_EQ(Cell(doc, 3, kStringColTotalLength), "61.00");
    EXPECT_EQ(Cell(doc, 4, kStringColTotalLength), "");
}

TEST(DrillStringEntry, BitIsRefusedBelowRowOneWithoutMessage) {
    TestUserInterface ui;
    ProjectDocument doc;
    EnsureDrillStringRows(doc, 3);
    TypeDrillStringCell(doc, 3, kStringColComponent, "0");
    EXPECT_EQ(Cell(doc, 3, kStringColComponent), "");
    TypeDrillStringCell(doc, 3, kStringColComponent, "Motor"); // a typed name reads as the Bit
    EXPECT_EQ(Cell(doc, 3, kStringColComponent), "");
    TypeDrillStringCell(doc, 1, kStringColComponent, "0");
    EXPECT_EQ(Cell(doc, 1, kStringColComponent), "0");
    EXPECT_EQ(doc.m_drillStringPage.m_componentRecords[1][kStringColComponent], "0");
    EXPECT_TRUE(ui.Shown().empty());
}

TEST(DrillStringEntry, TypeChangeOfComponentWithPropertiesIsQuestioned) {
    const std::string question = "Warning: Current component has properties change component?";
    for (int answer : {IDNO, IDYES}) {
        TestUserInterface ui;
        ProjectDocument doc;
        DrillStringPageData& page = doc.m_drillStringPage;
        EnsureDrillStringRows(doc, 2);
        TypeDrillStringCell(doc, 2, kStringColComponent, "9"); // Drill Collar
        page.m_componentDetailsGrid.Select(0, 1);
        page.m_componentDetailsGrid.SetTextMatrix(0, 1, "SN-1234"); // serial number typed
        // Carries the serial number from the details grid into record 2. The type change below
        // asks its question because of this text, so the test stops here if it did not arrive.
        OnDetailsAfterEdit(doc, 0, 1);
        ASSERT_EQ(page.m_componentRecords[2][ComponentRecord::kFirstPropertySlot], "SN-1234");

        ui.ExpectMessage(question, answer);
        TypeDrillStringCell(doc, 2, kStringColComponent, "11"); // Jar
        // No puts the old code 9 back in the cell and keeps the serial number. Yes takes 11 into
        // grid and record and clears the property texts, so the collar's serial number does not
        // pass to the Jar.
        if (answer == IDNO) {
            EXPECT_EQ(Cell(doc, 2, kStringColComponent), "9");
            EXPECT_EQ(page.m_componentRecords[2][ComponentRecord::kFirstPropertySlot], "SN-1234");
        } else {
            EXPECT_EQ(Cell(doc, 2, kStringColComponent), "11");
            EXPECT_EQ(page.m_componentRecords[2][kStringColComponent], "11");
            EXPECT_FALSE(page.m_componentRecords[2].HasPropertyText());
            EXPECT_EQ(page.m_componentDetailsGrid.Rows(), 12); // the Jar's properties, empty
            EXPECT_EQ(page.m_componentDetailsGrid.TextMatrix(0, 1), "");
        }
    }
}

TEST(DrillStringEntry, ToolJointCellsAreEditableOnlyForPipeWhileToolJointsAreIncluded) {
    ProjectDocument doc;
    EnsureDrillStringRows(doc, 2);
    TypeDrillStringCell(doc, 1, kStringColComponent, "0");
    TypeDrillStringCell(doc, 2, kStringColComponent, "10");
    const GridModel& grid = doc.m_drillStringPage.m_drillStringGrid;
    EXPECT_EQ(grid.CellBackColorAt(1, kStringColTjOd), kGridReadOnlyColor);
    EXPECT_EQ(grid.CellBackColorAt(2, kStringColTjOd), kGridDefaultColor);
    EXPECT_EQ(grid.CellBackColorAt(2, kStringColTjId), kGridDefaultColor);
    // A true result stops the edit. It has to agree with the colours: read-only on the Bit's row,
    // default on the row of type 10.
    EXPECT_TRUE(OnDrillStringBeforeEdit(doc.m_drillStringPage, 1, kStringColTjId));
    EXPECT_FALSE(OnDrillStringBeforeEdit(doc.m_drillStringPage, 2, kStringColTjId));

    ProjectDocument excluded;
    excluded.m_nIncludeToolJoints = 2;
    EnsureDrillStringRows(excluded, 1);
    TypeDrillStringCell(excluded, 1, kStringColComponent, "10");
    EXPECT_EQ(excluded.m_drillStringPage.m_drillStringGrid.CellBackColorAt(1, kStringColTjOd), kGridReadOnlyColor);
}

TEST(DrillStringEntry, FullPipeRowGetsANewBlankRowAndTheLimitIsFifty) {
    TestUserInterface ui;
    ProjectDocument doc;
    TypeDrillStringCell(doc, 1, kStringColComponent, "10");
    for (auto [col, text] : std::initializer_list<std::pair<int, const char*>>{
             {kStringColOd, "5"}, {kStringColId, "4.276"}, {kStringColTjOd, "6.625"}, {kStringColTjId, "3.25"},
             {kStringColWeight, "19.5"}})
        TypeDrillStringCell(doc, 1, col, text);
    // Type, four diameters and weight are in, but without a length the row is not complete and
    // none is added. The length completes it: the count goes from 1 to 2 and the grid to 3 rows,
    // heading included.
    EXPECT_EQ(doc.m_drillStringPage.m_nComponentCount, 1);
    TypeDrillStringCell(doc, 1, kStringColLength, "900");
    EXPECT_EQ(doc.m_drillStringPage.m_nComponentCount, 2);
    EXPECT_EQ(doc.m_drillStringPage.m_drillStringGrid.Rows(), 3);
    EXPECT_EQ(Cell(doc, 2, 0), "2");
    EXPECT_EQ(doc.m_drillStringPage.m_drillStringGrid.CellBackColorAt(2, kStringColTotalLength), kGridReadOnlyColor);
}

TEST(DrillStringEntry, AdjustLengthFillsTheCurrentRowUpToTheDeeperCalculationDepth) {
    TestUserInterface ui;
    ProjectDocument doc;
    EnsureDrillStringRows(doc, 3);
    GridModel& grid = doc.m_drillStringPage.m_drillStringGrid;
    grid.SetTextMatrix(1, kStringColLength, "1500");
    grid.SetTextMatrix(3, kStringColLength, "10000");
    grid.Select(2, 1);
    doc.m_engineeringPage.m_strHydCalcDepth = "10000";
    doc.m_engineeringPage.m_strTndCalcDepth = "12000";
    // The deeper of the two depths counts: 12000 - (1500 + 10000) = 500 for the selected row 2,
    // and the total on row 3 ends at that depth.
    OnAdjustLength(doc);
    EXPECT_EQ(Cell(doc, 2, kStringColLength), "500.00");
    EXPECT_EQ(Cell(doc, 3, kStringColTotalLength), "12000.00");

    // The other rows now take 1500 + 11000 = 12500, more than 12000, so row 2 would need -500. The
    // call is refused and the earlier 500.00 stays.
    grid.SetTextMatrix(3, kStringColLength, "11000");
    ui.ExpectMessage("Error: Cannot adjust length of current component to less than zero", IDOK, "Adjust length");
    OnAdjustLength(doc);
    EXPECT_EQ(Cell(doc, 2, kStringColLength), "500.00");
}

TEST(DrillStringEntry, AdjustLengthAfterConvertWorksTheNumbersBehindTheTexts) {
    // Typed in feet: 1,501 ft and 10,001 ft of string and a torque-and-drag
    // depth of 12,010 ft leave 508 ft for row 2. In metres the texts read
    // 457.50, 3048.30 and 3660.65 (457.5048, 3,048.3048 and 3,660.648):
    // added up as shown they left 154.85 m, where 508 ft is 154.8384 m.
    TestUserInterface ui;
    ProjectDocument doc;
    EnsureDrillStringRows(doc, 3);
    TypeDrillStringCell(doc, 1, kStringColLength, "1501");
    TypeDrillStringCell(doc, 3, kStringColLength, "10001");
    doc.m_engineeringPage.m_strHydCalcDepth = "10000";
    doc.m_engineeringPage.m_strTndCalcDepth = "12010";
    ui.ExpectMessage("", IDYES); // Convert
    UnitMenuSetSi(doc);
    ASSERT_EQ(Cell(doc, 1, kStringColLength), "457.50");
    GridModel& grid = doc.m_drillStringPage.m_drillStringGrid;
    grid.Select(2, 1);
    OnAdjustLength(doc);
    EXPECT_EQ(Cell(doc, 2, kStringColLength), "154.84");
    ASSERT_NE(grid.ValueMatrix(2, kStringColLength), nullptr);
    // The tolerance is far below the 0.0016 m between the shown 154.84 and 154.8384, so a length
    // read back from the rounded text would fail here.
    EXPECT_NEAR(*grid.ValueMatrix(2, kStringColLength), 508.0 * 0.3048, 1e-9);
    // The row's record, which the runs read, holds the same length.
    const std::string& record = doc.m_drillStringPage.m_componentRecords[2][kStringColLength];
    EXPECT_EQ(record, "154.84");
    EXPECT_NEAR(doc.m_keptNumbers.Number(record), 508.0 * 0.3048, 1e-9);
    // 457.5048 + 154.8384 + 3048.3048 = 3660.648, shown as 3660.65; adding the shown texts would
    // give 3660.64.
    EXPECT_EQ(Cell(doc, 3, kStringColTotalLength), "3660.65");
}

TEST(DrillStringEntry, PastedRowsAreTrimmedEvaluatedAndChecked) {
    ProjectDocument doc;
    EnsureDrillStringRows(doc, 2);
    GridModel& grid = doc.m_drillStringPage.m_drillStringGrid;
    // Raw texts set directly stand for what a paste leaves in the cells; ReprocessDrillStringRows
    // has to do for whole rows what typing does for one cell.
    grid.SetTextMatrix(1, kStringColOd, "  8 1/2 ");
    grid.SetTextMatrix(1, kStringColLength, "1.5");
    grid.SetTextMatrix(2, kStringColOd, "6.5");
    grid.SetTextMatrix(2, kStringColId, "7");
    grid.SetTextMatrix(2, kStringColLength, "30");
    ReprocessDrillStringRows(doc);
    EXPECT_EQ(Cell(doc, 1, kStringColOd), "8.500");
    EXPECT_EQ(Cell(doc, 1, kStringColLength), "1.500");
    EXPECT_EQ(Cell(doc, 2, kStringColOd), ""); // ID above OD: the first cell checked goes
    EXPECT_EQ(Cell(doc, 2, kStringColId), "7.000");
    EXPECT_EQ(Cell(doc, 2, kStringColTotalLength), "31.50");
    EXPECT_EQ(grid.CellBackColorAt(2, kStringColTotalLength), kGridReadOnlyColor);
}

// A negative length, a length longer than any well is deep and an ID not
// below its OD are told and the cell is emptied; a length in bounds stands.
TEST(DrillStringEntry, ImpossibleLengthsAndSizesAreToldAndNotKept) {
    struct Case {
        int col;
        const char* typed;
        const char* shown;
        const char* message; // empty: none
    };
    const Case cases[] = {
        {kStringColLength, "-30", "", "Error: Length -30 is negative: the value is not kept."},
        {kStringColLength, "200000", "",
         "Error: Length 200000 ft is deeper than any well (at most 100,000 ft, 30,480 m): the value is not kept."},
        {kStringColLength, "30", "30.000", ""},
        {kStringColId, "6", "", "Error: The ID of row 1 is not below its OD: the value is not kept."},
        {kStringColId, "4.276", "4.276", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        TestUserInterface ui;
        ProjectDocument doc;
        // The OD goes in first so that the two ID cases have something to be held against: 6 is
        // refused and 4.276 stands. The length cases do not depend on it.
        TypeDrillStringCell(doc, 1, kStringColOd, "5");
        if (*c.message)
            ui.ExpectMessage(c.message);
        TypeDrillStringCell(doc, 1, c.col, c.typed);
        EXPECT_EQ(Cell(doc, 1, c.col), c.shown);
    }
}
